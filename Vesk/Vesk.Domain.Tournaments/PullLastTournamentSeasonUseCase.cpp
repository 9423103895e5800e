/*
 * Stores the newest remote season first, then uses its index as the bound for completing the
 * earlier ones.
 */
#include "Vesk/Vesk.Domain.Tournaments/PullLastTournamentSeasonUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

Platform::Async::Task<bool> PullLastTournamentSeasonUseCase::Execute(
    const PullLastTournamentSeasonUseCaseArgs& args) {
    // Copied before the wait, so the steps after it touch neither this object nor args.
    auto seasons = _seasons;
    auto tournamentId = args.TournamentId;
    auto reading = _remoteSeasons->GetLastRemoteTournamentSeason(tournamentId);
    auto remote = co_await reading;
    if (!remote || remote->IsDirty())
        co_return false;
    seasons->AddOrUpdate({remote->Season()});
    seasons->CompleteAllSeasonsInTournament(tournamentId, remote->Season().Index());
    co_return true;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
