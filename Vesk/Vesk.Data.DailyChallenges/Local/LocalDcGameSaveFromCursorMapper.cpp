#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcGameSaveFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/DailyChallengesGamesSavesScheme.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

using Scheme = Core::Database::Scheme::DailyChallengesGamesSavesScheme;

LocalDcGameSave LocalDcGameSaveFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    Core::Entities::DcGameSave save(cursor.GetString(Scheme::DailyChallengeDayResultUserId),
                                    cursor.GetLong(Scheme::DailyChallengeDayResultDayTimestamp),
                                    cursor.GetString(Scheme::GameId), cursor.GetString(Scheme::Data),
                                    cursor.GetLong(Scheme::CreatedAt), cursor.GetLong(Scheme::UpdatedAt));
    return LocalDcGameSave(std::move(save), cursor.GetString(Scheme::Token),
                           cursor.GetInt(Scheme::IsDirty) == 1);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
