/*
 * Declares the database store of taken month rewards, with a batch write that inserts or replaces
 * and a lookup by user and month.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUsersMonthsRewardsRepository.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcUsersMonthsRewardsRepository final : public ILocalDcUsersMonthsRewardsRepository {
public:
    LocalDcUsersMonthsRewardsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcUserMonthReward>> mapper);

    // Fails as a whole with the AggregateException of LocalTransaction.
    void AddOrUpdateLocalDcUsersMonthsRewards(const std::vector<LocalDcUserMonthReward>& rewards) override;
    // The row is returned without checking its token; that is the work of the reward
    // authenticator.
    std::optional<LocalDcUserMonthReward> GetLocalDcUserMonthReward(const std::string& userId,
                                                                    std::int64_t monthTimestamp) override;

private:
    // Shared with other holders, while the mapper belongs to this store alone.
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<Core::IMapper<Core::Database::ICursor, LocalDcUserMonthReward>> _mapper;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
