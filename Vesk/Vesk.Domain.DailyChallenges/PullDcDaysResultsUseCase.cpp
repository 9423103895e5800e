/*
 * Fetches the days of a range in one cloud read and passes them to the shared saver together.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/PullDcDaysResultsUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

Platform::Async::Task<std::int32_t> PullDcDaysResultsUseCase::Execute(
    const PullDcDaysResultsUseCaseArgs& args) {
    // Copied because the save after the await still needs it, when args may be gone.
    auto userId = args.UserId();
    auto records = co_await _remoteDcDaysResultsRepository->GetRemoteDcDaysResults(userId, args.StartDate(),
                                                                                   args.EndDate());
    _saver.SaveRemoteDcDayResults(userId, records);
    co_return 0;
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
