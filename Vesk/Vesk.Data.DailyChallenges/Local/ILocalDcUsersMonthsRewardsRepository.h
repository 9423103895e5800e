#pragma once
// The reward rows; nothing deletes one. A reward for a month without its month result is
// refused by the database and simply not stored.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthReward.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class ILocalDcUsersMonthsRewardsRepository {
public:
    virtual ~ILocalDcUsersMonthsRewardsRepository() = default;
    // One transaction; a stored row takes the new token and flag. A failure rolls back and
    // raises AggregateException holding it.
    virtual void AddOrUpdateLocalDcUsersMonthsRewards(const std::vector<LocalDcUserMonthReward>& rewards) = 0;
    // The stored row of one month, for writers that must not replace a dirty row.
    virtual std::optional<LocalDcUserMonthReward> GetLocalDcUserMonthReward(const std::string& userId,
                                                                            std::int64_t monthTimestamp) = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
