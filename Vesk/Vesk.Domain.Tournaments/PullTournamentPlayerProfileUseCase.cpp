/*
 * Fetches one player's tournament profile and hands it to the save use case if it is clean and
 * matches the request. The read needs the stored games and their properties, so those are gathered
 * before it starts.
 */
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerProfileUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Tournaments {

PullTournamentPlayerProfileUseCase::PullTournamentPlayerProfileUseCase(
    std::shared_ptr<Data::Games::Local::IGamesRepository> games,
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersProfilesRepository> remoteProfiles,
    std::shared_ptr<ISaveRemoteTournamentPlayerProfileUseCase> saveProfile)
    : _games(std::move(games)),
      _gamesProperties(std::move(gamesProperties)),
      _remoteProfiles(std::move(remoteProfiles)),
      _saveProfile(std::move(saveProfile)) {
    // All four are required, since Execute uses them unchecked.
    if (!_games || !_gamesProperties || !_remoteProfiles || !_saveProfile)
        throw Platform::ArgumentNullException("PullTournamentPlayerProfileUseCase");
}

Platform::Async::Task<bool> PullTournamentPlayerProfileUseCase::Execute(
    const PullTournamentPlayerProfileUseCaseArgs& args) {
    // The use case may be released while the read is pending: keep what the rest needs.
    const auto request = args;
    const auto save = _saveProfile;
    // The game lists are taken here, before the wait: a game stored while the read is pending
    // plays no part in it.
    Data::Tournaments::Remote::GetRemoteTournamentPlayerProfileArgs readArgs{
        request.UserId, request.TournamentId, request.SeasonId, _games->GetGames(),
        _gamesProperties->GetGamesProperties()};
    auto reading = _remoteProfiles->GetRemoteTournamentPlayerProfile(readArgs);
    auto remote = co_await reading;
    if (!remote || remote->IsDirty())
        co_return false;
    // A reference into remote, valid because remote lives until the coroutine ends.
    const auto& player = remote->TournamentPlayerProfile().TournamentPlayer();
    // The profile is stored under the user it was asked for, never another one.
    if (player.Player().UserId() != request.UserId || player.TournamentId() != request.TournamentId ||
        player.TournamentSeasonId() != request.SeasonId) {
        // The warning is what tells this case from a missing or dirty document, which also answers
        // false. A request for season "s2" answered with "s1" ends here, even with the right user
        // and tournament.
        Core::VLog::LogPublicWarning("Tournament player profile of another player, tournament or season skipped");
        co_return false;
    }
    save->Execute({*remote, request.EncryptWithToken});
    co_return true;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
