/*
 * Defines how the rest of the program reaches the remote tournament repositories: a module with
 * one getter per repository. Getters hand out providers and not the repositories themselves, so
 * callers depend only on interfaces and the module decides when each repository is built.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsSchedulesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsSeasonsRepository.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote::DI {

// There are two levels of sharing: the outer pointer holds the provider, the inner one the
// repository that the provider returns.
template <typename T>
using RemoteRepositoryProvider = std::shared_ptr<Core::IProvider<std::shared_ptr<T>>>;

// Purely abstract, so another implementation can take the place of the cloud-backed one.
class IRemoteTournamentsDataModule {
public:
    // Virtual, so that deleting a module through this interface runs the destructor of the
    // implementing class.
    virtual ~IRemoteTournamentsDataModule() = default;
    virtual RemoteRepositoryProvider<IRemoteTournamentsSchedulesRepository>
    GetRemoteTournamentsSchedulesRepositoryProvider() = 0;
    virtual RemoteRepositoryProvider<IRemoteTournamentsSeasonsRepository>
    GetRemoteTournamentsSeasonsRepositoryProvider() = 0;
    virtual RemoteRepositoryProvider<IRemoteTournamentsPlayersProfilesRepository>
    GetRemoteTournamentsPlayersProfilesRepositoryProvider() = 0;
    virtual RemoteRepositoryProvider<IRemoteTournamentsPlayersResultsRepository>
    GetRemoteTournamentsPlayersResultsRepositoryProvider() = 0;
    virtual RemoteRepositoryProvider<IRemoteTournamentsPlayersGamesStatisticsRepository>
    GetRemoteTournamentsPlayersGamesStatisticsRepositoryProvider() = 0;
    virtual RemoteRepositoryProvider<IRemoteTournamentsPlayersRewardsRepository>
    GetRemoteTournamentsPlayersRewardsRepositoryProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote::DI
