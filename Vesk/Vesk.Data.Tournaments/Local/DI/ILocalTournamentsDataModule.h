/*
 * Gives access to the local tournament repositories and authenticators, each through a provider of
 * its own, so a consumer can ask for one without asking for the others. The repositories whose
 * interfaces lie outside the Local namespace cover tournaments, their configuration and seasons,
 * and a player's results with rewards; the remaining interfaces are specific to Local.
 */
#pragma once
// The local tournament repositories, one each for the framework.
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsLeaderboardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsPlayersResultRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsSchedulesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsSeasonsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerRewardAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRewardsRepository.h"

namespace Korvashane::Vesk::Data::Tournaments::Local::DI {

// The outer pointer shares the provider, the inner one is what the provider gives out:
// RepositoryProvider<ITournamentsRepository> is a shared pointer to an IProvider of
// std::shared_ptr<ITournamentsRepository>. The authenticators below use the alias too, though they
// are not repositories.
template <typename T>
using RepositoryProvider = std::shared_ptr<Core::IProvider<std::shared_ptr<T>>>;

class ILocalTournamentsDataModule {
public:
    virtual ~ILocalTournamentsDataModule() = default;
    virtual RepositoryProvider<ITournamentsRepository> GetTournamentsRepositoryProvider() = 0;
    // These are the rewards configured for ranges of places, a different interface from
    // ILocalTournamentsPlayersRewardsRepository below.
    virtual RepositoryProvider<ITournamentsRewardsRepository> GetTournamentsRewardsRepositoryProvider() = 0;
    virtual RepositoryProvider<ITournamentsSchedulesRepository>
    GetTournamentsSchedulesRepositoryProvider() = 0;
    virtual RepositoryProvider<ITournamentsSeasonsRepository> GetTournamentsSeasonsRepositoryProvider() = 0;
    virtual RepositoryProvider<ITournamentsLeaderboardsRepository>
    GetTournamentsLeaderboardsRepositoryProvider() = 0;
    // Its repository answers with results and rewards already joined, so a caller need not combine
    // the separate results and rewards repositories.
    virtual RepositoryProvider<ITournamentsPlayersResultRewardsRepository>
    GetTournamentsPlayersResultRewardsRepositoryProvider() = 0;
    virtual RepositoryProvider<ILocalTournamentsPlayersRepository>
    GetLocalTournamentsPlayersRepositoryProvider() = 0;
    // LocalTournamentsDataModule builds the profiles repository on the statistics repository that
    // the next getter's provider gives out.
    virtual RepositoryProvider<ILocalTournamentsPlayersProfilesRepository>
    GetLocalTournamentPlayersProfilesRepositoryProvider() = 0;
    virtual RepositoryProvider<ILocalTournamentsPlayersGamesStatisticsRepository>
    GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider() = 0;
    virtual RepositoryProvider<ILocalTournamentsPlayersResultsRepository>
    GetLocalTournamentsPlayersResultsRepositoryProvider() = 0;
    virtual RepositoryProvider<ILocalTournamentsPlayersRewardsRepository>
    GetLocalTournamentsPlayersRewardsRepositoryProvider() = 0;
    // The method name leaves out the "Statistics" of the type it returns; the type tells it apart
    // from the players' results above.
    virtual RepositoryProvider<ILocalTournamentsPlayersGamesStatisticsResultsRepository>
    GetLocalTournamentsPlayersGamesResultsRepositoryProvider() = 0;
    // LocalTournamentsDataModule makes this and the two authenticators below without a database.
    virtual RepositoryProvider<ILocalTournamentPlayerGameStatisticsItemAuthenticator>
    GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider() = 0;
    virtual RepositoryProvider<ILocalTournamentPlayerResultAuthenticator>
    GetLocalTournamentPlayerResultAuthenticatorProvider() = 0;
    virtual RepositoryProvider<ILocalTournamentPlayerRewardAuthenticator>
    GetLocalTournamentPlayerRewardAuthenticatorProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local::DI
