#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveRemoteTournamentPlayerProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class SaveRemoteTournamentPlayerProfileUseCase final : public ISaveRemoteTournamentPlayerProfileUseCase {
public:
    SaveRemoteTournamentPlayerProfileUseCase(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::Users::Local::ILocalUsersRepository> localUsers,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> players,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
            statistics,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
            statisticsAuthenticator,
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties);

    // An existing user row keeps every field; the player row takes the pulled join time and
    // is clean; a player or statistics row holding changes not yet pushed (dirty) is left as
    // it is. A clean statistic of this device (its token passes) that only grows (Sum, Max)
    // keeps a greater stored value: the pull may bring an older copy than what was pushed.
    // A failure rolls everything back and leaves as AggregateException.
    std::int32_t Execute(const SaveRemoteTournamentPlayerProfileUseCaseArgs& args) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::shared_ptr<Data::Users::Local::ILocalUsersRepository> _localUsers;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> _players;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository> _statistics;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        _statisticsAuthenticator;
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesProperties;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
