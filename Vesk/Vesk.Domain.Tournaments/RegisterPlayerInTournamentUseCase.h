#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Tournaments/ITournamentsSeasonsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/ICreateRemoteTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IRegisterPlayerInTournamentUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPlayerLocalCreation.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// What the cloud knows of the player is fetched first when the device lacks it: the season
// pull ends before the player and result pulls start, since their rows refer to the season
// (pulled while it is missing, they would be refused and a returning player taken for new,
// with a new join time and a reset result). A failing pull is a public warning only.
// A player whose rows exist gets them back unchanged; otherwise the missing rows are created
// and the cloud profile is created in the background (errors logged, never reported).
class RegisterPlayerInTournamentUseCase final : public IRegisterPlayerInTournamentUseCase {
public:
    RegisterPlayerInTournamentUseCase(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::Games::Local::IGamesRepository> games,
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties,
        std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> seasons,
        std::shared_ptr<IPullTournamentPlayerProfileUseCase> pullProfile,
        std::shared_ptr<ICreateRemoteTournamentPlayerProfileUseCase> createRemoteProfile,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> players,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> profiles,
        std::shared_ptr<IPullTournamentPlayerResultsUseCase> pullResults,
        std::shared_ptr<IPullTournamentSeasonUseCase> pullSeason,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> results,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
            statistics,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
            statisticsAuthenticator,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
            resultAuthenticator);

    Platform::Async::Task<Data::Tournaments::Local::LocalTournamentPlayerProfile> Execute(
        const RegisterPlayerInTournamentUseCaseArgs& args) override;

private:
    struct Collaborators;
    static Platform::Async::Task<> TryPullPlayerDataIfAbsent(std::shared_ptr<const Collaborators> with,
                                                             RegisterPlayerInTournamentUseCaseArgs args);
    static Platform::Async::Task<> CreateRemoteTournamentPlayerProfile(std::shared_ptr<const Collaborators> with,
                                                                       RegisterPlayerInTournamentUseCaseArgs args,
                                                                       bool newPlayer);
    static Platform::Async::Task<> TryPullTournamentPlayerProfile(std::shared_ptr<const Collaborators> with,
                                                                  RegisterPlayerInTournamentUseCaseArgs args);
    static Platform::Async::Task<> TryPullTournamentPlayerResults(std::shared_ptr<const Collaborators> with,
                                                                  RegisterPlayerInTournamentUseCaseArgs args);
    static Platform::Async::Task<> TryPullTournamentSeason(std::shared_ptr<const Collaborators> with,
                                                           std::string seasonId);

    std::shared_ptr<const Collaborators> _with;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
