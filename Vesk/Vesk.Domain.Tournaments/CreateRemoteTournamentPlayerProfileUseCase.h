#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/ICreateRemoteTournamentPlayerProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class CreateRemoteTournamentPlayerProfileUseCase final : public ICreateRemoteTournamentPlayerProfileUseCase {
public:
    CreateRemoteTournamentPlayerProfileUseCase(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> players,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> profiles,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
            statistics,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> results,
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersProfilesRepository>
            remoteProfiles,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
            statisticsAuthenticator,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
            resultAuthenticator,
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties);

    // The local steps (reads, a renewed result when its token fails) run before the first wait.
    // The write merges with the season entry in one cloud transaction: its statistics never
    // lower the entry's (a registration on a second device keeps what the cloud holds), and a
    // join the entry holds stays. Every failure is logged and answers false; a failed write
    // leaves the rows dirty, so the next push sends them.
    Platform::Async::Task<bool> Execute(const CreateRemoteTournamentPlayerProfileUseCaseArgs& args) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> _players;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> _profiles;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository> _statistics;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> _results;
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersProfilesRepository> _remoteProfiles;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        _statisticsAuthenticator;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        _resultAuthenticator;
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesProperties;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
