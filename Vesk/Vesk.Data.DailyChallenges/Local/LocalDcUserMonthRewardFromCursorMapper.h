/*
 * Declares the mapper that the reward store hands to Fetch to turn rows into rewards.
 */
#pragma once
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthReward.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

// A DAILY_CHALLENGES_USERS_MONTHS_REWARDS row.
class LocalDcUserMonthRewardFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, LocalDcUserMonthReward> {
public:
    // Reads the cursor's current row and doesn't move it.
    LocalDcUserMonthReward Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
