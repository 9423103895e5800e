/*
 * Builds the save row and gives its hash and text form.
 */
#include "Vesk/Vesk.Data.Games/Local/LocalGameSave.h"

#include <fmt/format.h>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::Games::Local {

LocalGameSave::LocalGameSave(Core::Entities::GameSave gameSave, std::string token)
    : _gameSave(std::move(gameSave)), _token(std::move(token)) {}

std::int32_t LocalGameSave::GetHashCode() const {
    // The token is left out, as in operator==, so equal rows with different tokens hash alike.
    return Core::Entities::EntityHash(0x6B2F0E17u).Add(_gameSave).Value();
}

std::string LocalGameSave::ToString() const {
    // An empty token prints as '' and any other as '***', so the text still shows whether the row
    // has one.
    return fmt::format("'{0}', '{1}'", _gameSave.ToString(), _token.empty() ? "" : "***");
}

}  // namespace Korvashane::Vesk::Data::Games::Local
