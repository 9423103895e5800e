/*
 * Offers the remote tournament stores through six providers, one for each kind: schedules,
 * seasons, and the players' profiles, results, games statistics and rewards. The cloud core module
 * comes in through the constructor, and a getter hands back the provider kept in its private
 * field. A caller therefore holds a provider rather than a store, and the getter itself does no
 * further work.
 */
#pragma once
// The cloud tournament stores, one each for the run, made on their first request over the
// cloud storage of the cloud core module. Building the module touches no cloud.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DI/IRemoteTournamentsDataModule.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote::DI {

class RemoteTournamentsDataModule final : public IRemoteTournamentsDataModule {
public:
    explicit RemoteTournamentsDataModule(std::shared_ptr<Core::Cloud::ICloudCoreModule> cloudCoreModule);

    RemoteRepositoryProvider<IRemoteTournamentsSchedulesRepository>
    GetRemoteTournamentsSchedulesRepositoryProvider() override {
        // Returned by value, so the caller gets its own copy and the field stays in place for
        // later calls. The other five getters do the same.
        return _schedules;
    }
    RemoteRepositoryProvider<IRemoteTournamentsSeasonsRepository>
    GetRemoteTournamentsSeasonsRepositoryProvider() override {
        return _seasons;
    }
    RemoteRepositoryProvider<IRemoteTournamentsPlayersProfilesRepository>
    GetRemoteTournamentsPlayersProfilesRepositoryProvider() override {
        return _profiles;
    }
    RemoteRepositoryProvider<IRemoteTournamentsPlayersResultsRepository>
    GetRemoteTournamentsPlayersResultsRepositoryProvider() override {
        return _results;
    }
    RemoteRepositoryProvider<IRemoteTournamentsPlayersGamesStatisticsRepository>
    GetRemoteTournamentsPlayersGamesStatisticsRepositoryProvider() override {
        return _statistics;
    }
    RemoteRepositoryProvider<IRemoteTournamentsPlayersRewardsRepository>
    GetRemoteTournamentsPlayersRewardsRepositoryProvider() override {
        return _rewards;
    }

private:
    // These fields are initialised in the order of declaration, whatever order an initialiser list
    // uses. A further store needs a field here, an override above and a method in the interface.
    RemoteRepositoryProvider<IRemoteTournamentsSchedulesRepository> _schedules;
    RemoteRepositoryProvider<IRemoteTournamentsSeasonsRepository> _seasons;
    RemoteRepositoryProvider<IRemoteTournamentsPlayersProfilesRepository> _profiles;
    RemoteRepositoryProvider<IRemoteTournamentsPlayersResultsRepository> _results;
    RemoteRepositoryProvider<IRemoteTournamentsPlayersGamesStatisticsRepository> _statistics;
    RemoteRepositoryProvider<IRemoteTournamentsPlayersRewardsRepository> _rewards;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote::DI
