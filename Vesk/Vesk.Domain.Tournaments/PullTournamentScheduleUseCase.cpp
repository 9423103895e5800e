/*
 * Copies a tournament's schedule from the cloud into the local store, where it is added or takes
 * the place of the stored one.
 */
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentScheduleUseCase.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::Tournaments {

PullTournamentScheduleUseCase::PullTournamentScheduleUseCase(
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsSchedulesRepository> remoteSchedules,
    std::shared_ptr<Data::Tournaments::ITournamentsSchedulesRepository> schedules)
    : _remoteSchedules(std::move(remoteSchedules)), _schedules(std::move(schedules)) {
    // Checked here because Execute dereferences both without a test.
    if (!_remoteSchedules)
        throw Platform::ArgumentNullException("remoteSchedules");
    if (!_schedules)
        throw Platform::ArgumentNullException("schedules");
}

Platform::Async::Task<bool> PullTournamentScheduleUseCase::Execute(
    const PullTournamentScheduleUseCaseArgs& args) {
    // Held locally so that the write after the wait does not need this object.
    auto schedules = _schedules;
    auto reading = _remoteSchedules->GetRemoteTournamentSchedule(args.TournamentId);
    auto remote = co_await reading;
    // The null test must come first, as remote is dereferenced right after it.
    if (!remote || remote->IsDirty())
        co_return false;
    schedules->AddOrUpdateTournamentSchedule(remote->Schedule());
    co_return true;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
