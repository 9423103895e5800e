#pragma once
// Constructed with the stored seasons and the published ones.
#include "Vesk/Vesk.Domain.Tournaments/IPullLastTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentSeasonPull.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class PullLastTournamentSeasonUseCase final : public IPullLastTournamentSeasonUseCase,
                                              private TournamentSeasonPull {
public:
    using TournamentSeasonPull::TournamentSeasonPull;

    // Stores the tournament's newest season, then completes every stored season of the
    // tournament with a lower index. False, storing nothing, when there is none or it is dirty.
    Platform::Async::Task<bool> Execute(const PullLastTournamentSeasonUseCaseArgs& args) override;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
