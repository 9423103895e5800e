#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Client/IClientGateway.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsLeaderboardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsSeasonsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IGetTournamentLeaderboardPlayersUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveRemoteTournamentPlayerProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// The viewer's group is every player of the season who joined no earlier than the viewer's
// join time less the season's group offset (everyone, for a viewer not registered). With
// Remote, the season (when missing) is pulled before the viewer's profile, whose player row
// refers to it; then the group's cloud profiles are saved in one transaction, with tokens for
// the client user's rows only. Any failure of these fails the leaderboard. Rows are ranked
// by their typed value, the viewer first among equal values; positions run from 1.
class GetTournamentLeaderboardPlayersUseCase final : public IGetTournamentLeaderboardPlayersUseCase {
public:
    GetTournamentLeaderboardPlayersUseCase(
        std::shared_ptr<Core::Database::IDatabase> database, std::shared_ptr<Data::Client::IClientGateway> client,
        std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> seasons,
        std::shared_ptr<Data::Tournaments::ITournamentsLeaderboardsRepository> leaderboards,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsResultsRepository> rows,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> profiles,
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersProfilesRepository> remoteProfiles,
        std::shared_ptr<IPullTournamentSeasonUseCase> pullSeason,
        std::shared_ptr<IPullTournamentPlayerProfileUseCase> pullProfile,
        std::shared_ptr<ISaveRemoteTournamentPlayerProfileUseCase> saveProfile);

    Platform::Async::Task<std::vector<Core::Entities::TournamentLeaderboardPlayer>> Execute(
        const GetTournamentLeaderboardPlayersUseCaseArgs& args) override;

private:
    struct Collaborators;
    static Platform::Async::Task<> PullTournamentData(std::shared_ptr<const Collaborators> with, std::string clientUser,
                                                      GetTournamentLeaderboardPlayersUseCaseArgs args);
    static Platform::Async::Task<> PullTournamentPlayersProfiles(
        std::shared_ptr<const Collaborators> with, std::string clientUser,
        Data::Tournaments::TournamentLeaderboardResultSettings settings);

    std::shared_ptr<const Collaborators> _with;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
