/*
 * Fetches one day from the cloud and hands it to the shared saver as a one-element list.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcDayResultUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

Platform::Async::Task<std::int32_t> PullDcDayResultUseCase::Execute(const PullDcDayResultUseCaseArgs& args) {
    auto userId = args.UserId();
    auto record = co_await _remoteDcDaysResultsRepository->GetRemoteDcDayResult(userId, args.DayTimestamp());
    // A missing or dirty document leaves the database as it was, and still answers 0.
    if (!record || record->IsDirty())
        co_return 0;
    _saver.SaveRemoteDcDayResults(userId, {*record});
    co_return 0;
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
