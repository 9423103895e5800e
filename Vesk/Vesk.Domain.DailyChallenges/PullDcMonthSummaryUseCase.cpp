/*
 * Fetches one month document, splits it into local rows and stores those present.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcMonthSummaryUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

Platform::Async::Task<std::int32_t> PullDcMonthSummaryUseCase::Execute(
    const PullDcMonthSummaryUseCaseArgs& args) {
    auto userId = args.UserId();
    auto record =
        co_await _remoteDcMonthsSummariesRepository->GetRemoteDcMonthSummary(userId, args.MonthTimestamp());
    // No document means nothing to copy, which counts as done.
    if (!record)
        co_return 0;
    auto rows = RowsOf(*record, userId);
    // Either row may be absent, so each is tested before it is dereferenced.
    if (rows.month)
        _localDcMonthsResultsRepository->AddOrUpdateDcMonthResult({*rows.month});
    if (rows.reward)
        _localDcUsersMonthsRewardsRepository->AddOrUpdateLocalDcUsersMonthsRewards({*rows.reward});
    co_return 0;
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
