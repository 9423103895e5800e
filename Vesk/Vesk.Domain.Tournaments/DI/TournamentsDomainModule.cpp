/*
 * Wires the tournament use cases to the stores, gateways and authenticators of the data modules.
 * The constructor builds no use case: it stores one provider per use case, each around a lambda
 * that resolves its dependencies when a request comes. Use cases that need others receive their
 * providers, so a single request can build a small tree of new objects. That makes the order of
 * the assignments matter, because a lambda copies a provider pointer at the moment it is created.
 */
#include "Vesk/Vesk.Domain.Tournaments/DI/TournamentsDomainModule.h"

#include <functional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Domain.Tournaments/AddTestPlayersToTournamentUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/ApplyTournamentGameStatisticsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/CreateRemoteTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/GetTournamentLeaderboardPlayersUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/MarkTournamentsRecordsDirtyUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PullLastTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentScheduleUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentSeasonStatisticsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/RegisterPlayerInTournamentUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/SaveRemoteTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/SaveTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/SaveTournamentPlayerRewardsUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments::DI {

namespace {
// T has to be named at the call, since it cannot be deduced from a lambda passed as std::function.
// Naming the interface also lets the lambda return a shared_ptr to the concrete class, which
// converts on return. std::function needs a copyable callable, so the captures must be copyable
// too.
template <typename T>
UseCaseProvider<T> PerRequest(std::function<std::shared_ptr<T>()> create) {
    return std::make_shared<Core::Provider<std::shared_ptr<T>>>(std::move(create));
}

// T is deduced from the provider's type, so call sites stay short and a repository of the wrong
// type fails to compile at the constructor it is passed to. The provider is dereferenced without a
// check, so it must not be null.
template <typename T>
auto From(const std::shared_ptr<Core::IProvider<std::shared_ptr<T>>>& provider) {
    return provider->Provide();
}
}  // namespace

// Members are assigned from top to bottom in dependency order: the profile save before the profile
// pull, and both, with the season pull, the remote creation and the results pull, before the
// leaderboard and registration. A provider copied before its member is assigned would be captured
// as null and fail only when a use case is requested, not here.
TournamentsDomainModule::TournamentsDomainModule(
    std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule,
    std::shared_ptr<Data::Client::DI::IClientDataModule> clientDataModule,
    std::shared_ptr<Data::Users::DI::IUsersDataModule> usersDataModule,
    std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule> localGamesDataModule,
    std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule> localUsersDataModule,
    std::shared_ptr<Data::Tournaments::Local::DI::ILocalTournamentsDataModule> localDataModule,
    std::shared_ptr<Data::Tournaments::Remote::DI::IRemoteTournamentsDataModule> remoteDataModule) {
    // A missing module is reported at construction; otherwise it would surface at the first
    // request of some use case that needs it.
    if (!databaseCoreModule || !clientDataModule || !usersDataModule || !localGamesDataModule ||
        !localUsersDataModule || !localDataModule || !remoteDataModule)
        throw Platform::ArgumentNullException("TournamentsDomainModule");
    // The database stays behind a call so that it is resolved when a use case is requested, not
    // while the module is being built. Lambdas that capture this one carry their own copy of the
    // module pointer.
    auto database = [databaseCoreModule] { return databaseCoreModule->GetDatabaseProvider()->Provide(); };
    // These short names are what the lambdas below capture by value. Each provider therefore
    // shares ownership of the modules it uses and does not depend on this constructor's locals or
    // on the module object itself.
    auto client = clientDataModule;
    auto users = usersDataModule;
    auto games = localGamesDataModule;
    auto localUsers = localUsersDataModule;
    auto local = localDataModule;
    auto remote = remoteDataModule;

    // The remote repository comes first here and the local one second, the reverse of the two
    // season pulls that follow; each list follows the constructor it feeds.
    _pullSchedule = PerRequest<IPullTournamentScheduleUseCase>([local, remote] {
        return std::make_shared<PullTournamentScheduleUseCase>(
            From(remote->GetRemoteTournamentsSchedulesRepositoryProvider()),
            From(local->GetTournamentsSchedulesRepositoryProvider()));
    });
    _pullLastSeason = PerRequest<IPullLastTournamentSeasonUseCase>([local, remote] {
        return std::make_shared<PullLastTournamentSeasonUseCase>(
            From(local->GetTournamentsSeasonsRepositoryProvider()),
            From(remote->GetRemoteTournamentsSeasonsRepositoryProvider()));
    });
    // Uses the same two repositories as the last season pull. This provider is also handed to the
    // leaderboard and registration further down, so it must be set before they are wired.
    _pullSeason = PerRequest<IPullTournamentSeasonUseCase>([local, remote] {
        return std::make_shared<PullTournamentSeasonUseCase>(From(local->GetTournamentsSeasonsRepositoryProvider()),
                                                             From(remote->GetRemoteTournamentsSeasonsRepositoryProvider()));
    });
    // Takes no remote repository: it only has local places to put a profile that someone else has
    // fetched. The profile pull and the leaderboard both use it. C++ leaves the evaluation order
    // of these arguments open, so no From call may rely on another having run first.
    _saveRemoteProfile = PerRequest<ISaveRemoteTournamentPlayerProfileUseCase>([database, games, localUsers, local] {
        return std::make_shared<SaveRemoteTournamentPlayerProfileUseCase>(
            database(), From(localUsers->GetLocalUsersRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()),
            From(games->GetGamesPropertiesRepositoryProvider()));
    });
    // The module lives as long as the root, so its own providers may be reached from here.
    auto saveRemoteProfile = _saveRemoteProfile;
    // The pull is given no local tournaments repository of its own; the save use case is its way
    // to those stores. Each request makes a new save use case along with the pull.
    _pullProfile = PerRequest<IPullTournamentPlayerProfileUseCase>([games, remote, saveRemoteProfile] {
        return std::make_shared<PullTournamentPlayerProfileUseCase>(
            From(games->GetGamesRepositoryProvider()), From(games->GetGamesPropertiesRepositoryProvider()),
            From(remote->GetRemoteTournamentsPlayersProfilesRepositoryProvider()), From(saveRemoteProfile));
    });
    // The push needs both authenticators, one to leave failing statistics rows out of the write
    // and one to renew a failing result. The database is there because the sent rows are marked
    // clean in one transaction.
    _createRemoteProfile = PerRequest<ICreateRemoteTournamentPlayerProfileUseCase>([database, games, local, remote] {
        return std::make_shared<CreateRemoteTournamentPlayerProfileUseCase>(
            database(), From(local->GetLocalTournamentsPlayersRepositoryProvider()),
            From(local->GetLocalTournamentPlayersProfilesRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersResultsRepositoryProvider()),
            From(remote->GetRemoteTournamentsPlayersProfilesRepositoryProvider()),
            From(local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()),
            From(local->GetLocalTournamentPlayerResultAuthenticatorProvider()),
            From(games->GetGamesPropertiesRepositoryProvider()));
    });
    // The database and the seasons repository are passed here but not to the results push below,
    // which works with the results repositories and the authenticator alone.
    _pullResults = PerRequest<IPullTournamentPlayerResultsUseCase>([database, local, remote] {
        return std::make_shared<PullTournamentPlayerResultsUseCase>(
            database(), From(local->GetTournamentsSeasonsRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersResultsRepositoryProvider()),
            From(remote->GetRemoteTournamentsPlayersResultsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerResultAuthenticatorProvider()));
    });
    // Lambdas cannot capture members by name without capturing this, so the providers are copied
    // into locals first. All four members are already set at this point; moving these lines above
    // the assignments would copy null pointers.
    auto pullSeason = _pullSeason;
    auto pullProfile = _pullProfile;
    auto createRemoteProfile = _createRemoteProfile;
    auto pullResults = _pullResults;
    // Beside its own repositories it gets three use cases. The profile pull brings a save use case
    // of its own, so one request creates two separate save objects, four use cases in all besides
    // the leaderboard one.
    _getLeaderboardPlayers = PerRequest<IGetTournamentLeaderboardPlayersUseCase>(
        [database, client, local, remote, pullSeason, pullProfile, saveRemoteProfile] {
            return std::make_shared<GetTournamentLeaderboardPlayersUseCase>(
                database(), From(client->GetClientGatewayProvider()),
                From(local->GetTournamentsSeasonsRepositoryProvider()),
                From(local->GetTournamentsLeaderboardsRepositoryProvider()),
                From(local->GetLocalTournamentsPlayersGamesResultsRepositoryProvider()),
                From(local->GetLocalTournamentPlayersProfilesRepositoryProvider()),
                From(remote->GetRemoteTournamentsPlayersProfilesRepositoryProvider()), From(pullSeason),
                From(pullProfile), From(saveRemoteProfile));
        });
    // The remote module is not captured: among these arguments, cloud access comes through the
    // four use cases. A request makes five objects besides the registration itself: the profile
    // pull, the save inside it, the remote creation, the results pull and the season pull.
    _registerPlayer = PerRequest<IRegisterPlayerInTournamentUseCase>(
        [database, games, local, pullProfile, createRemoteProfile, pullResults, pullSeason] {
            return std::make_shared<RegisterPlayerInTournamentUseCase>(
                database(), From(games->GetGamesRepositoryProvider()),
                From(games->GetGamesPropertiesRepositoryProvider()),
                From(local->GetTournamentsSeasonsRepositoryProvider()), From(pullProfile),
                From(createRemoteProfile), From(local->GetLocalTournamentsPlayersRepositoryProvider()),
                From(local->GetLocalTournamentPlayersProfilesRepositoryProvider()), From(pullResults),
                From(pullSeason), From(local->GetLocalTournamentsPlayersResultsRepositoryProvider()),
                From(local->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()),
                From(local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()),
                From(local->GetLocalTournamentPlayerResultAuthenticatorProvider()));
        });
    // Neither the database nor the remote module is passed, since the use case does its work
    // through one local upsert and leaves sending to the push.
    _applyStatistics = PerRequest<IApplyTournamentGameStatisticsUseCase>([games, local] {
        return std::make_shared<ApplyTournamentGameStatisticsUseCase>(
            From(games->GetGamesPropertiesRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()));
    });
    // The remote profile creation is passed in next to the statistics repositories, so this push
    // can also write a whole player entry and not just statistics.
    _pushStatistics = PerRequest<IPushTournamentSeasonStatisticsUseCase>([games, local, remote, createRemoteProfile] {
        return std::make_shared<PushTournamentSeasonStatisticsUseCase>(
            From(local->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()),
            From(remote->GetRemoteTournamentsPlayersGamesStatisticsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()),
            From(local->GetLocalTournamentPlayersProfilesRepositoryProvider()), From(createRemoteProfile),
            From(games->GetGamesPropertiesRepositoryProvider()));
    });
    // Reads local results, checks them with the authenticator and has the remote repository as its
    // target; it shares the authenticator type with the save below, so both sides agree on what a
    // valid row is.
    _pushResults = PerRequest<IPushTournamentPlayerResultsUseCase>([local, remote] {
        return std::make_shared<PushTournamentPlayerResultsUseCase>(
            From(local->GetLocalTournamentsPlayersResultsRepositoryProvider()),
            From(remote->GetRemoteTournamentsPlayersResultsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerResultAuthenticatorProvider()));
    });
    // Local only, like the rewards save further down: the repository stores the rows and the
    // authenticator supplies or checks their tokens.
    _saveResults = PerRequest<ISaveTournamentPlayerResultsUseCase>([local] {
        return std::make_shared<SaveTournamentPlayerResultsUseCase>(
            From(local->GetLocalTournamentsPlayersResultsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerResultAuthenticatorProvider()));
    });
    // Has the widest set of local stores and no remote repository, so the players it adds are
    // written on this device. The users module supplies only the attributes generator; user rows
    // go through the separate local users module.
    _addTestPlayers = PerRequest<IAddTestPlayersToTournamentUseCase>([database, users, games, localUsers,
                                                                      local] {
        return std::make_shared<AddTestPlayersToTournamentUseCase>(
            database(), From(users->GetUsersAttributesGeneratorGatewayProvider()),
            From(games->GetGamesRepositoryProvider()), From(localUsers->GetLocalUsersRepositoryProvider()),
            From(games->GetGamesPropertiesRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersRepositoryProvider()),
            From(local->GetLocalTournamentPlayersProfilesRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersResultsRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()),
            From(local->GetLocalTournamentPlayerResultAuthenticatorProvider()));
    });
    // Rewards follow the same three-part pattern as results, with their own repository and their
    // own authenticator: save takes local parts only, push adds the remote repository, pull adds
    // the database and the seasons.
    _saveRewards = PerRequest<ISaveTournamentPlayerRewardsUseCase>([local] {
        return std::make_shared<SaveTournamentPlayerRewardsUseCase>(
            From(local->GetLocalTournamentsPlayersRewardsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerRewardAuthenticatorProvider()));
    });
    _pushRewards = PerRequest<IPushTournamentPlayerRewardsUseCase>([local, remote] {
        return std::make_shared<PushTournamentPlayerRewardsUseCase>(
            From(local->GetLocalTournamentsPlayersRewardsRepositoryProvider()),
            From(remote->GetRemoteTournamentsPlayersRewardsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerRewardAuthenticatorProvider()));
    });
    // The seasons repository here is the same local one the season pulls are given.
    _pullRewards = PerRequest<IPullTournamentPlayerRewardsUseCase>([database, local, remote] {
        return std::make_shared<PullTournamentPlayerRewardsUseCase>(
            database(), From(local->GetTournamentsSeasonsRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersRewardsRepositoryProvider()),
            From(remote->GetRemoteTournamentsPlayersRewardsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerRewardAuthenticatorProvider()));
    });
    // The provider is typed by an interface from the wider domain, not a tournament one, so a
    // caller can treat this module's records like those of others. The dependencies travel in one
    // TournamentsRecordsStores value whose entries are matched by position: the database, four
    // repositories, then the authenticators for statistics, results and rewards. Player rows have
    // no authenticator in the list.
    _markDirty = PerRequest<IMarkUserRecordsDirtyUseCase>([database, local] {
        return std::make_shared<MarkTournamentsRecordsDirtyUseCase>(TournamentsRecordsStores{
            database(), From(local->GetLocalTournamentsPlayersRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersResultsRepositoryProvider()),
            From(local->GetLocalTournamentsPlayersRewardsRepositoryProvider()),
            From(local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()),
            From(local->GetLocalTournamentPlayerResultAuthenticatorProvider()),
            From(local->GetLocalTournamentPlayerRewardAuthenticatorProvider())});
    });
}

}  // namespace Korvashane::Vesk::Domain::Tournaments::DI
