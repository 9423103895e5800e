#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/ICreateRemoteTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentSeasonStatisticsUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// Rows whose token fails are left out silently. The write merges with the season entry in one
// cloud transaction, so a value that only grows never goes down there, and the rows sent take
// what the entry holds after it. While the player's join has not reached the cloud (the player
// row is dirty or absent) the statistics go with the profile push, which carries the join; an
// entry that lacks the join anyway takes this device's with the statistics. No season entry is
// ever made of statistics alone.
class PushTournamentSeasonStatisticsUseCase final : public IPushTournamentSeasonStatisticsUseCase {
public:
    PushTournamentSeasonStatisticsUseCase(
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
            localStatistics,
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersGamesStatisticsRepository>
            remoteStatistics,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
            statisticsAuthenticator,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> profiles,
        std::shared_ptr<ICreateRemoteTournamentPlayerProfileUseCase> profilePush,
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties);

    Platform::Async::Task<bool> Execute(const PushTournamentSeasonStatisticsUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
        _localStatistics;
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersGamesStatisticsRepository>
        _remoteStatistics;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        _statisticsAuthenticator;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> _profiles;
    std::shared_ptr<ICreateRemoteTournamentPlayerProfileUseCase> _profilePush;
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesProperties;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
