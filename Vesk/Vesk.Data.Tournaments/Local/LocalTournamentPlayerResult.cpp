#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResult.h"

#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayerResult::LocalTournamentPlayerResult(Core::Entities::TournamentPlayerResult result,
                                                         std::string token, bool isDirty)
    : _result(std::move(result)), _token(std::move(token)), _isDirty(isDirty) {}

std::string LocalTournamentPlayerResult::ToString() const {
    return Core::Entities::EntityText::Quoted(_result, Core::MaskedToken(_token), _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
