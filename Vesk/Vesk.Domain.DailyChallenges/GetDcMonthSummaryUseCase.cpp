/*
 * Optionally pulls the month from the cloud, then answers from the local store, so a remote
 * request also ends in a local read.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/GetDcMonthSummaryUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthKeys.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

Platform::Async::Task<Core::Entities::DcMonthSummary> GetDcMonthSummaryUseCase::Execute(
    const GetDcMonthSummaryUseCaseArgs& args) {
    // Copied before the await, because args is a reference that may be gone when the coroutine
    // resumes.
    auto userId = args.UserId();
    auto monthTimestamp = args.MonthTimestamp();
    if (args.DataSource() == Core::Entities::DataSource::Remote)
        co_await _pullUseCase->Execute(PullDcMonthSummaryUseCaseArgs(userId, monthTimestamp));
    // Looked up before the branch, since both the stored and the empty summary need the reward.
    auto month = _dcMonthsRepository->GetDcMonth(DcMonthKeys::MonthIdOf(monthTimestamp));
    auto stored = _localDcMonthsSummariesRepository->GetLocalDcMonthSummary(userId, monthTimestamp);
    if (!stored)
        co_return _emptyDcMonthSummaryFactory->Create(
            EmptyDcMonthSummaryFactoryArgs(userId, monthTimestamp, month.RewardCatalogItem()));
    co_return _dcMonthSummaryFromLocalEntityFactory->Create(
        DcMonthSummaryFromLocalEntityFactoryArgs(*stored, month.RewardCatalogItem()));
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
