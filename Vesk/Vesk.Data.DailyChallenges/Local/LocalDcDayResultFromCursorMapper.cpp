/*
 * Builds a day row from the current cursor position, first the day result and then the wrapper
 * with its token and flag. It relies on the select providing the game-save alias in addition to
 * the table's own columns.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResultFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/DailyChallengesDaysResultsScheme.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DailyChallengesDaysResultsQueries.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

using Scheme = Core::Database::Scheme::DailyChallengesDaysResultsScheme;

LocalDcDayResult LocalDcDayResultFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    // A row id of 7 means a save exists and -1 means none. The id is read as a 64-bit value so
    // that a large one cannot be cut down to -1.
    Core::Entities::DcDayResult result(
        cursor.GetString(Scheme::UserId), cursor.GetLong(Scheme::DayTimestamp),
        cursor.GetInt(Scheme::Progress),
        cursor.GetLong(DailyChallengesDaysResultsQueries::HasGameSaveColumn) != -1,
        cursor.GetLong(Scheme::CreatedAt), cursor.GetLong(Scheme::UpdatedAt));
    // Exactly 1 counts as dirty; another number reads as clean.
    return LocalDcDayResult(std::move(result), cursor.GetString(Scheme::Token),
                            cursor.GetInt(Scheme::IsDirty) == 1);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
