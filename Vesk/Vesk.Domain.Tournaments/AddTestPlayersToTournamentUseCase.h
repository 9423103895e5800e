#pragma once
#include <memory>
#include <string>

#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Users/IUsersAttributesGeneratorGateway.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IAddTestPlayersToTournamentUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPlayerLocalCreation.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// One player after the other: a new local user with a generated name, avatar and the
// device's country, registered in the season as registration does, but with statistics drawn
// from 0 to 9999 and a result created at 0. Nothing goes to the cloud. A failure ends the run
// at once; the players added before it stay.
class AddTestPlayersToTournamentUseCase final : public IAddTestPlayersToTournamentUseCase {
public:
    AddTestPlayersToTournamentUseCase(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::Users::IUsersAttributesGeneratorGateway> usersAttributesGenerator,
        std::shared_ptr<Data::Games::Local::IGamesRepository> games,
        std::shared_ptr<Data::Users::Local::ILocalUsersRepository> localUsers,
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> players,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> profiles,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> results,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
            statistics,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
            statisticsAuthenticator,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
            resultAuthenticator);

    Platform::Async::Task<bool> Execute(const AddTestPlayersToTournamentUseCaseArgs& args) override;

private:
    struct Collaborators;
    static Platform::Async::Task<> CreateUserLocally(std::shared_ptr<const Collaborators> with, std::string userId);
    std::shared_ptr<const Collaborators> _with;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
