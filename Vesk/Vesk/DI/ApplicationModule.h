#pragma once
// The composition root: every module of the framework, built once, each after the modules
// it takes. Building them creates no object: each is made on its first request. The feature
// modules take the domain modules with their cloud work on the application's one sync lane.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"
#include "Vesk/Vesk.Core/Sync/SyncLane.h"
#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Authorization/DI/IAuthorizationDataModule.h"
#include "Vesk/Vesk.Data.Catalog/Local/DI/ILocalCatalogDataModule.h"
#include "Vesk/Vesk.Data.Client/DI/IClientDataModule.h"
#include "Vesk/Vesk.Data.Currencies/Local/DI/ILocalCurrenciesDataModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DI/ILocalDailyChallengesDataModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/DI/IRemoteDailyChallengesDataModule.h"
#include "Vesk/Vesk.Data.Facebook/DI/IFacebookDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/ILocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Google/DI/IGoogleDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Local/DI/ILocalInventoryDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Remote/DI/IRemoteInventoryDataModule.h"
#include "Vesk/Vesk.Data.SharedPreferences/DI/ISharedPreferencesDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Local/DI/ILocalTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DI/IRemoteTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Users/DI/IUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/ILocalUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/IRemoteUsersDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Local/DI/ILocalWalletsDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Remote/DI/IRemoteWalletsDataModule.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DI/IDailyChallengesDomainModule.h"
#include "Vesk/Vesk.Domain.Inventory/DI/IInventoryDomainModule.h"
#include "Vesk/Vesk.Domain.Tournaments/DI/ITournamentsDomainModule.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"
#include "Vesk/Vesk.Domain.Wallets/DI/IWalletsDomainModule.h"
#include "Vesk/Vesk.Features.Authorization/DI/IAuthorizationFeatureModule.h"
#include "Vesk/Vesk.Features.DailyChallenges/DI/IDailyChallengesFeatureModule.h"
#include "Vesk/Vesk.Features.Games/DI/IGamesFeatureModule.h"
#include "Vesk/Vesk.Features.Initialization/DI/IInitializationFeatureModule.h"
#include "Vesk/Vesk.Features.Inventory/DI/IInventoryFeatureModule.h"
#include "Vesk/Vesk.Features.Tournaments/DI/ITournamentsFeatureModule.h"
#include "Vesk/Vesk.Features.Users/DI/IUsersFeatureModule.h"
#include "Vesk/Vesk.Features.Wallets/DI/IWalletsFeatureModule.h"
#include "Vesk/Vesk/DI/IApplicationModule.h"
#include "Vesk/Vesk/Sync/NetworkReturnWatch.h"
#include "Vesk/Vesk/Sync/PendingPushes.h"

namespace Korvashane::Vesk::DI {

class ApplicationModule final : public IApplicationModule {
public:
    ApplicationModule();

    ServiceProvider<Features::Initialization::IInitializationService> GetInitializationServiceProvider() override;
    ServiceProvider<Features::Authorization::IAuthorizationService> GetAuthorizationServiceProvider() override;
    ServiceProvider<Features::Users::IUsersService> GetUsersServiceProvider() override;
    ServiceProvider<Features::Games::IGamesService> GetGameServiceProvider() override;
    ServiceProvider<Features::DailyChallenges::IDailyChallengesService> GetDailyChallengesServiceProvider() override;

private:
    std::shared_ptr<Core::Cloud::ICloudCoreModule> _cloudCoreModule;
    std::shared_ptr<Core::Database::IDatabaseCoreModule> _databaseCoreModule;
    std::shared_ptr<Data::Authorization::IAuthorizationDataModule> _authorizationDataModule;
    std::shared_ptr<Data::Client::DI::IClientDataModule> _clientDataModule;
    std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule> _localGamesDataModule;
    std::shared_ptr<Data::Currencies::Local::DI::ILocalCurrenciesDataModule> _localCurrenciesDataModule;
    std::shared_ptr<Data::Catalog::Local::DI::ILocalCatalogDataModule> _localCatalogDataModule;
    std::shared_ptr<Data::SharedPreferences::DI::ISharedPreferencesDataModule> _sharedPreferencesDataModule;
    std::shared_ptr<Data::Users::DI::IUsersDataModule> _usersDataModule;
    std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule> _localUsersDataModule;
    std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule> _remoteUsersDataModule;
    std::shared_ptr<Data::Facebook::DI::IFacebookDataModule> _facebookDataModule;
    std::shared_ptr<Data::Google::DI::IGoogleDataModule> _googleDataModule;
    std::shared_ptr<Data::Wallets::Local::DI::ILocalWalletsDataModule> _localWalletsDataModule;
    std::shared_ptr<Data::Wallets::Remote::DI::IRemoteWalletsDataModule> _remoteWalletsDataModule;
    std::shared_ptr<Data::DailyChallenges::Local::DI::ILocalDailyChallengesDataModule> _localDailyChallengesGamesDataModule;
    std::shared_ptr<Data::DailyChallenges::Remote::DI::IRemoteDailyChallengesDataModule>
        _remoteDailyChallengesGamesDataModule;
    std::shared_ptr<Data::Inventory::Local::DI::ILocalInventoryDataModule> _localInventoryCatalogDataModule;
    std::shared_ptr<Data::Inventory::Remote::DI::IRemoteInventoryDataModule> _remoteInventoryCatalogDataModule;
    std::shared_ptr<Data::Tournaments::Local::DI::ILocalTournamentsDataModule> _localTournamentsDataModule;
    std::shared_ptr<Data::Tournaments::Remote::DI::IRemoteTournamentsDataModule> _remoteTournamentsDataModule;
    std::shared_ptr<Domain::Tournaments::DI::ITournamentsDomainModule> _tournamentsDomainModule;
    std::shared_ptr<Domain::DailyChallenges::DI::IDailyChallengesDomainModule> _dailyChallengesDomainModule;
    std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> _inventoryDomainModule;
    std::shared_ptr<Domain::Users::DI::IUsersDomainModule> _usersDomainModule;
    std::shared_ptr<Domain::Wallets::DI::IWalletsDomainModule> _walletsDomainModule;
    std::shared_ptr<Features::Authorization::DI::IAuthorizationFeatureModule> _authorizationFeatureModule;
    std::shared_ptr<Features::Initialization::DI::IInitializationFeatureModule> _initializationFeatureModule;
    std::shared_ptr<Features::Games::DI::IGamesFeatureModule> _gameFeatureModule;
    std::shared_ptr<Features::Users::DI::IUsersFeatureModule> _usersFeatureModule;
    std::shared_ptr<Features::Wallets::DI::IWalletsFeatureModule> _walletsFeatureModule;
    std::shared_ptr<Features::DailyChallenges::DI::IDailyChallengesFeatureModule> _dailyChallengesFeatureModule;
    std::shared_ptr<Features::Tournaments::DI::ITournamentsFeatureModule> _tournamentsFeatureModule;
    std::shared_ptr<Features::Inventory::DI::IInventoryFeatureModule> _inventoryFeatureModule;
    std::shared_ptr<Core::Sync::SyncLane> _syncLane;
    std::shared_ptr<Sync::PendingPushes> _pendingPushes;
    std::unique_ptr<Sync::NetworkReturnWatch> _networkReturnWatch;
    ServiceProvider<Features::Authorization::IAuthorizationService> _authorizationServiceProvider;
};

}  // namespace Korvashane::Vesk::DI
