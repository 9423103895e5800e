/*
 * Turns the row under the cursor into a LocalGameSave: the GameSave entity is built first, then
 * paired with the row's token.
 */
#include "Vesk/Vesk.Data.Games/Local/LocalGameSaveFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/GamesSavesScheme.h"

namespace Korvashane::Vesk::Data::Games::Local {

using Core::Database::Scheme::GamesSavesScheme;

LocalGameSave LocalGameSaveFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    // User, save and game ids are all strings, so swapping two of these arguments would still
    // compile.
    Core::Entities::GameSave save(
        cursor.GetString(GamesSavesScheme::UserId), cursor.GetString(GamesSavesScheme::SaveId),
        cursor.GetString(GamesSavesScheme::GameId), cursor.GetString(GamesSavesScheme::Data),
        cursor.GetLong(GamesSavesScheme::CreatedAt), cursor.GetLong(GamesSavesScheme::UpdatedAt));
    return LocalGameSave(std::move(save), cursor.GetString(GamesSavesScheme::Token));
}

}  // namespace Korvashane::Vesk::Data::Games::Local
