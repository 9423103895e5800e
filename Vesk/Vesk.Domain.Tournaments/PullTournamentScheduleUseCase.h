/*
 * Declares the pull of one tournament's schedule, with a remote repository as source and a local
 * one as target. Both are shared and fixed at construction, so one object can serve many
 * tournaments.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Tournaments/ITournamentsSchedulesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsSchedulesRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentScheduleUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class PullTournamentScheduleUseCase final : public IPullTournamentScheduleUseCase {
public:
    // Throws ArgumentNullException with the name of the first null argument.
    PullTournamentScheduleUseCase(
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsSchedulesRepository> remoteSchedules,
        std::shared_ptr<Data::Tournaments::ITournamentsSchedulesRepository> schedules);

    // False, storing nothing, when the cloud has no schedule or a dirty one.
    Platform::Async::Task<bool> Execute(const PullTournamentScheduleUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsSchedulesRepository> _remoteSchedules;
    // Written to only after a clean schedule has arrived.
    std::shared_ptr<Data::Tournaments::ITournamentsSchedulesRepository> _schedules;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
