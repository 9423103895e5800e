/*
 * Turns a reward row into an object by column name, so the order of the selected columns doesn't
 * matter.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthRewardFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/DailyChallengesUsersMonthsRewards.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

using Scheme = Core::Database::Scheme::DailyChallengesUsersMonthsRewards;

LocalDcUserMonthReward LocalDcUserMonthRewardFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    // Only a stored 1 counts as dirty; 0 and other numbers read as false.
    return LocalDcUserMonthReward(cursor.GetString(Scheme::UserId), cursor.GetLong(Scheme::MonthTimestamp),
                                  cursor.GetString(Scheme::Token), cursor.GetInt(Scheme::IsDirty) == 1);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
