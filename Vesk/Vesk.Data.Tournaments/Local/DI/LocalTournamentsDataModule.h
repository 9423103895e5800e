/*
 * Gives callers a provider for each local tournament repository and each row authenticator. The
 * providers are held in private fields, and the getters do nothing but return a copy of their
 * field, so all the wiring belongs to the constructor and no member shown here reassigns a
 * provider later. The repositories and authenticators are meant to be used together: re-flagging a
 * user's statistics, results or rewards through MarkAllDirty needs the authenticator for the same
 * kind of row.
 */
#pragma once
// The local tournament repositories, each made on its first request and kept for the run.
// The profiles repository and the statistics getter share one statistics repository.
// Building the module touches no database.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Tournaments/Local/DI/ILocalTournamentsDataModule.h"

namespace Korvashane::Vesk::Data::Tournaments::Local::DI {

class LocalTournamentsDataModule final : public ILocalTournamentsDataModule {
public:
    // The class declares no field for the database module, so a provider that needs it later has
    // to hold its own reference; the shared_ptr parameter itself ends with the constructor.
    explicit LocalTournamentsDataModule(
        std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule);

    RepositoryProvider<ITournamentsRepository> GetTournamentsRepositoryProvider() override {
        return _tournamentsRepositoryProvider;
    }
    RepositoryProvider<ITournamentsRewardsRepository> GetTournamentsRewardsRepositoryProvider() override {
        return _tournamentsRewardsRepositoryProvider;
    }
    RepositoryProvider<ITournamentsSchedulesRepository> GetTournamentsSchedulesRepositoryProvider() override {
        return _tournamentsSchedulesRepositoryProvider;
    }
    RepositoryProvider<ITournamentsSeasonsRepository> GetTournamentsSeasonsRepositoryProvider() override {
        return _tournamentsSeasonsRepositoryProvider;
    }
    RepositoryProvider<ITournamentsLeaderboardsRepository> GetTournamentsLeaderboardsRepositoryProvider()
        override {
        return _tournamentsLeaderboardsRepositoryProvider;
    }
    RepositoryProvider<ITournamentsPlayersResultRewardsRepository>
    GetTournamentsPlayersResultRewardsRepositoryProvider() override {
        return _tournamentsPlayersResultRewardsRepositoryProvider;
    }
    // These rows carry no token, so their MarkAllDirty takes only a user id and this module offers
    // no matching authenticator.
    RepositoryProvider<ILocalTournamentsPlayersRepository> GetLocalTournamentsPlayersRepositoryProvider()
        override {
        return _localTournamentsPlayersRepositoryProvider;
    }
    RepositoryProvider<ILocalTournamentsPlayersProfilesRepository>
    GetLocalTournamentPlayersProfilesRepositoryProvider() override {
        return _localTournamentPlayersProfilesRepositoryProvider;
    }
    RepositoryProvider<ILocalTournamentsPlayersGamesStatisticsRepository>
    GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider() override {
        return _localTournamentsPlayersGamesStatisticsRepositoryProvider;
    }
    // Season result rows, one per user, tournament and season; the leaderboard rows come from
    // GetLocalTournamentsPlayersGamesResultsRepositoryProvider.
    RepositoryProvider<ILocalTournamentsPlayersResultsRepository>
    GetLocalTournamentsPlayersResultsRepositoryProvider() override {
        return _localTournamentsPlayersResultsRepositoryProvider;
    }
    RepositoryProvider<ILocalTournamentsPlayersRewardsRepository>
    GetLocalTournamentsPlayersRewardsRepositoryProvider() override {
        return _localTournamentsPlayersRewardsRepositoryProvider;
    }
    // The getter's name is shorter than the type it provides: this is the joined statistics
    // leaderboard, not the stored season results.
    RepositoryProvider<ILocalTournamentsPlayersGamesStatisticsResultsRepository>
    GetLocalTournamentsPlayersGamesResultsRepositoryProvider() override {
        return _localTournamentsPlayersGamesResultsRepositoryProvider;
    }
    // Statistics reads verify no token, so a caller that needs a verified row must call
    // IsAuthentic itself. MarkAllDirty on the statistics repository takes this authenticator by
    // reference.
    RepositoryProvider<ILocalTournamentPlayerGameStatisticsItemAuthenticator>
    GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider() override {
        return _localTournamentPlayerGameStatisticsItemAuthenticatorProvider;
    }
    // Works on season result rows only; the results repository's MarkAllDirty uses it to decide
    // which clean rows get flagged again.
    RepositoryProvider<ILocalTournamentPlayerResultAuthenticator>
    GetLocalTournamentPlayerResultAuthenticatorProvider() override {
        return _localTournamentPlayerResultAuthenticatorProvider;
    }
    // CreateToken takes the plain reward, reduced to ids, while IsAuthentic takes the reward row
    // as it is read back.
    RepositoryProvider<ILocalTournamentPlayerRewardAuthenticator>
    GetLocalTournamentPlayerRewardAuthenticatorProvider() override {
        return _localTournamentPlayerRewardAuthenticatorProvider;
    }

private:
    // Fields are initialised in the order declared here, whatever order a constructor's
    // initialiser list uses. An initialiser may therefore read only fields declared above its own.
    RepositoryProvider<ITournamentsRepository> _tournamentsRepositoryProvider;
    RepositoryProvider<ITournamentsRewardsRepository> _tournamentsRewardsRepositoryProvider;
    RepositoryProvider<ITournamentsSchedulesRepository> _tournamentsSchedulesRepositoryProvider;
    RepositoryProvider<ITournamentsSeasonsRepository> _tournamentsSeasonsRepositoryProvider;
    RepositoryProvider<ITournamentsLeaderboardsRepository> _tournamentsLeaderboardsRepositoryProvider;
    RepositoryProvider<ITournamentsPlayersResultRewardsRepository>
        _tournamentsPlayersResultRewardsRepositoryProvider;
    RepositoryProvider<ILocalTournamentsPlayersRepository> _localTournamentsPlayersRepositoryProvider;
    // Declared before the statistics provider, so this field's initialiser cannot copy that one;
    // the statistics repository they share has to reach both by another route.
    RepositoryProvider<ILocalTournamentsPlayersProfilesRepository>
        _localTournamentPlayersProfilesRepositoryProvider;
    RepositoryProvider<ILocalTournamentsPlayersGamesStatisticsRepository>
        _localTournamentsPlayersGamesStatisticsRepositoryProvider;
    RepositoryProvider<ILocalTournamentsPlayersResultsRepository>
        _localTournamentsPlayersResultsRepositoryProvider;
    RepositoryProvider<ILocalTournamentsPlayersRewardsRepository>
        _localTournamentsPlayersRewardsRepositoryProvider;
    RepositoryProvider<ILocalTournamentsPlayersGamesStatisticsResultsRepository>
        _localTournamentsPlayersGamesResultsRepositoryProvider;
    RepositoryProvider<ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        _localTournamentPlayerGameStatisticsItemAuthenticatorProvider;
    RepositoryProvider<ILocalTournamentPlayerResultAuthenticator>
        _localTournamentPlayerResultAuthenticatorProvider;
    RepositoryProvider<ILocalTournamentPlayerRewardAuthenticator>
        _localTournamentPlayerRewardAuthenticatorProvider;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local::DI
