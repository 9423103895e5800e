/*
 * Fetches all the user's month documents, turns each into local rows, and writes the rows in two
 * batches. Execute does the waiting and SaveRemoteData the writing, so the transaction opens only
 * after the cloud has answered.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcMonthsSummariesUseCase.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using namespace Data::DailyChallenges::Local;

// Five of the six pointers go to the base, which is constructed before the transaction member
// whatever the order written here.
PullDcMonthsSummariesUseCase::PullDcMonthsSummariesUseCase(
    std::shared_ptr<ILocalTransaction> transaction,
    std::shared_ptr<ILocalDcMonthsResultsRepository> localDcMonthsResultsRepository,
    std::shared_ptr<ILocalDcUsersMonthsRewardsRepository> localDcUsersMonthsRewardsRepository,
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcMonthsSummariesRepository>
        remoteDcMonthsSummariesRepository,
    std::shared_ptr<ILocalDcMonthResultAuthenticator> monthResultAuthenticator,
    std::shared_ptr<ILocalDcUserMonthRewardAuthenticator> userMonthRewardAuthenticator)
    : DcMonthsPull(std::move(localDcMonthsResultsRepository), std::move(localDcUsersMonthsRewardsRepository),
                   std::move(remoteDcMonthsSummariesRepository), std::move(monthResultAuthenticator),
                   std::move(userMonthRewardAuthenticator)),
      _transaction(std::move(transaction)) {
    if (!_transaction)
        throw Platform::ArgumentNullException("transaction");
}

Platform::Async::Task<std::int32_t> PullDcMonthsSummariesUseCase::Execute(const UserIdArgument& args) {
    // Kept in the coroutine's own frame, as it is needed again after the await.
    auto userId = args.UserId();
    auto records = co_await _remoteDcMonthsSummariesRepository->GetRemoteDcMonthsSummaries(userId);
    SaveRemoteData(userId, records);
    co_return 0;
}

void PullDcMonthsSummariesUseCase::SaveRemoteData(
    const std::string& userId,
    const std::vector<Data::DailyChallenges::Remote::RemoteDcMonthSummary>& records) {
    _transaction->Run([&] {
        // Declared inside the body, so each run of it starts with empty lists.
        std::vector<LocalDcMonthResult> months;
        std::vector<LocalDcUserMonthReward> rewards;
        for (const auto& record : records) {
            auto rows = RowsOf(record, userId);
            // A record adds to each list on its own: three records with a month row, one of them
            // with a reward, give three months and one reward.
            if (rows.month)
                months.push_back(*rows.month);
            if (rows.reward)
                rewards.push_back(*rows.reward);
        }
        // Both batches are written in the same transaction, so months and their rewards belong to
        // one unit. An empty list is passed on as well.
        _localDcMonthsResultsRepository->AddOrUpdateDcMonthResult(months);
        _localDcUsersMonthsRewardsRepository->AddOrUpdateLocalDcUsersMonthsRewards(rewards);
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
