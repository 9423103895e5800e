/*
 * Pulls one season by its id and stores it, leaving the tournament's other seasons as they are.
 */
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentSeasonUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

Platform::Async::Task<bool> PullTournamentSeasonUseCase::Execute(
    const PullTournamentSeasonUseCaseArgs& args) {
    // Copied so the write can follow the wait without this object.
    auto seasons = _seasons;
    auto reading = _remoteSeasons->GetRemoteTournamentSeason(args.SeasonId);
    auto remote = co_await reading;
    if (!remote || remote->IsDirty())
        co_return false;
    seasons->AddOrUpdate({remote->Season()});
    co_return true;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
