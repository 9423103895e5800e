#pragma once
// Constructed with the stored seasons and the published ones.
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentSeasonPull.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class PullTournamentSeasonUseCase final : public IPullTournamentSeasonUseCase, private TournamentSeasonPull {
public:
    using TournamentSeasonPull::TournamentSeasonPull;

    // False, storing nothing, when the cloud has no such season or a dirty one; otherwise the
    // stored row takes every field of the cloud's.
    Platform::Async::Task<bool> Execute(const PullTournamentSeasonUseCaseArgs& args) override;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
