#include "Vesk/Vesk/DI/ApplicationModule.h"

#include "Vesk/Vesk.Core.Cloud/DI/CloudCoreModule.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Core.Database/DI/DatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Authorization/DI/AuthorizationDataModule.h"
#include "Vesk/Vesk.Data.Catalog/Local/DI/LocalCatalogDataModule.h"
#include "Vesk/Vesk.Data.Client/DI/ClientDataModule.h"
#include "Vesk/Vesk.Data.Currencies/Local/DI/LocalCurrenciesDataModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DI/LocalDailyChallengesDataModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/DI/RemoteDailyChallengesDataModule.h"
#include "Vesk/Vesk.Data.Facebook/DI/FacebookDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Google/DI/GoogleDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Local/DI/LocalInventoryDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Remote/DI/RemoteInventoryDataModule.h"
#include "Vesk/Vesk.Data.SharedPreferences/DI/SharedPreferencesDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Local/DI/LocalTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DI/RemoteTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Users/DI/UsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/LocalUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/RemoteUsersDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Local/DI/LocalWalletsDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Remote/DI/RemoteWalletsDataModule.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DI/DailyChallengesDomainModule.h"
#include "Vesk/Vesk.Domain.Inventory/DI/InventoryDomainModule.h"
#include "Vesk/Vesk.Domain.Tournaments/DI/TournamentsDomainModule.h"
#include "Vesk/Vesk.Domain.Users/DI/UsersDomainModule.h"
#include "Vesk/Vesk.Domain.Wallets/DI/WalletsDomainModule.h"
#include "Vesk/Vesk.Features.Authorization/DI/AuthorizationFeatureModule.h"
#include "Vesk/Vesk.Features.DailyChallenges/DI/DailyChallengesFeatureModule.h"
#include "Vesk/Vesk.Features.Games/DI/GamesFeatureModule.h"
#include "Vesk/Vesk.Features.Initialization/DI/InitializationFeatureModule.h"
#include "Vesk/Vesk.Features.Inventory/DI/InventoryFeatureModule.h"
#include "Vesk/Vesk.Features.Tournaments/DI/TournamentsFeatureModule.h"
#include "Vesk/Vesk.Features.Users/DI/UsersFeatureModule.h"
#include "Vesk/Vesk.Features.Wallets/DI/WalletsFeatureModule.h"
#include "Vesk/Vesk/DI/UserRecordsMarking.h"
#include "Vesk/Vesk/Sync/CatchUpAuthorizationService.h"
#include "Vesk/Vesk/Sync/LaneDailyChallengesDomainModule.h"
#include "Vesk/Vesk/Sync/LaneInventoryDomainModule.h"
#include "Vesk/Vesk/Sync/LaneRemoteUsersDataModule.h"
#include "Vesk/Vesk/Sync/LaneTournamentsDomainModule.h"
#include "Vesk/Vesk/Sync/LaneUsersDomainModule.h"

namespace Korvashane::Vesk::DI {

ApplicationModule::ApplicationModule() {
    using std::make_shared;
    _cloudCoreModule = make_shared<Core::Cloud::CloudCoreModule>();
    _databaseCoreModule = make_shared<Core::Database::DatabaseCoreModule>(
        std::string(Core::Database::DatabaseCoreModule::DefaultDatabasePath));
    _authorizationDataModule = make_shared<Data::Authorization::AuthorizationDataModule>(_cloudCoreModule);
    _clientDataModule = make_shared<Data::Client::DI::ClientDataModule>(_databaseCoreModule);
    _localGamesDataModule = make_shared<Data::Games::Local::DI::LocalGamesDataModule>(_databaseCoreModule);
    _localCurrenciesDataModule = make_shared<Data::Currencies::Local::DI::LocalCurrenciesDataModule>(_databaseCoreModule);
    _localCatalogDataModule = make_shared<Data::Catalog::Local::DI::LocalCatalogDataModule>(_databaseCoreModule);
    _sharedPreferencesDataModule =
        make_shared<Data::SharedPreferences::DI::SharedPreferencesDataModule>(_databaseCoreModule);
    _usersDataModule = make_shared<Data::Users::DI::UsersDataModule>();
    _localUsersDataModule = make_shared<Data::Users::Local::DI::LocalUsersDataModule>(_databaseCoreModule);
    _remoteUsersDataModule = make_shared<Data::Users::Remote::DI::RemoteUsersDataModule>(_cloudCoreModule);
    _facebookDataModule = make_shared<Data::Facebook::DI::FacebookDataModule>();
    _googleDataModule = make_shared<Data::Google::DI::GoogleDataModule>();
    _localWalletsDataModule = make_shared<Data::Wallets::Local::DI::LocalWalletsDataModule>(_databaseCoreModule);
    _remoteWalletsDataModule = make_shared<Data::Wallets::Remote::DI::RemoteWalletsDataModule>(_cloudCoreModule);
    _localDailyChallengesGamesDataModule =
        make_shared<Data::DailyChallenges::Local::DI::LocalDailyChallengesDataModule>(_databaseCoreModule);
    _remoteDailyChallengesGamesDataModule =
        make_shared<Data::DailyChallenges::Remote::DI::RemoteDailyChallengesDataModule>(_cloudCoreModule);
    _localInventoryCatalogDataModule = make_shared<Data::Inventory::Local::DI::LocalInventoryDataModule>(_databaseCoreModule);
    _remoteInventoryCatalogDataModule =
        make_shared<Data::Inventory::Remote::DI::RemoteInventoryDataModule>(_cloudCoreModule);
    _localTournamentsDataModule =
        make_shared<Data::Tournaments::Local::DI::LocalTournamentsDataModule>(_databaseCoreModule);
    _remoteTournamentsDataModule = make_shared<Data::Tournaments::Remote::DI::RemoteTournamentsDataModule>(_cloudCoreModule);
    _tournamentsDomainModule = make_shared<Domain::Tournaments::DI::TournamentsDomainModule>(
        _databaseCoreModule, _clientDataModule, _usersDataModule, _localGamesDataModule, _localUsersDataModule,
        _localTournamentsDataModule, _remoteTournamentsDataModule);
    _dailyChallengesDomainModule = make_shared<Domain::DailyChallenges::DI::DailyChallengesDomainModule>(
        _databaseCoreModule, _localDailyChallengesGamesDataModule, _remoteDailyChallengesGamesDataModule);
    _inventoryDomainModule = make_shared<Domain::Inventory::DI::InventoryDomainModule>(_localInventoryCatalogDataModule,
                                                                                       _remoteInventoryCatalogDataModule);
    _usersDomainModule = make_shared<Domain::Users::DI::UsersDomainModule>(
        _localGamesDataModule, _localUsersDataModule, _remoteUsersDataModule, _localWalletsDataModule,
        _remoteWalletsDataModule);
    _walletsDomainModule = make_shared<Domain::Wallets::DI::WalletsDomainModule>(_localWalletsDataModule);
    _syncLane = make_shared<Core::Sync::SyncLane>();
    _tournamentsDomainModule = make_shared<Sync::LaneTournamentsDomainModule>(_syncLane, _tournamentsDomainModule);
    _dailyChallengesDomainModule =
        make_shared<Sync::LaneDailyChallengesDomainModule>(_syncLane, _dailyChallengesDomainModule);
    _inventoryDomainModule = make_shared<Sync::LaneInventoryDomainModule>(_syncLane, _inventoryDomainModule);
    _usersDomainModule = make_shared<Sync::LaneUsersDomainModule>(_syncLane, _usersDomainModule);
    _pendingPushes = make_shared<Sync::PendingPushes>(_databaseCoreModule, _usersDomainModule,
                                                      _dailyChallengesDomainModule, _inventoryDomainModule,
                                                      _tournamentsDomainModule);
    _networkReturnWatch = std::make_unique<Sync::NetworkReturnWatch>(_clientDataModule, _pendingPushes);
    _initializationFeatureModule = make_shared<Features::Initialization::DI::InitializationFeatureModule>(
        _cloudCoreModule, _databaseCoreModule, _usersDataModule, _sharedPreferencesDataModule);
    _usersFeatureModule = make_shared<Features::Users::DI::UsersFeatureModule>(
        _databaseCoreModule, _clientDataModule, _localGamesDataModule, _localUsersDataModule, _remoteUsersDataModule,
        _usersDomainModule);
    _gameFeatureModule =
        make_shared<Features::Games::DI::GamesFeatureModule>(_clientDataModule, _localGamesDataModule, _usersDomainModule);
    // Sign-in's own cloud profile goes on the lane too; the domain modules keep the plain one,
    // since their use cases run on the lane already.
    _authorizationFeatureModule = make_shared<Features::Authorization::DI::AuthorizationFeatureModule>(
        _authorizationDataModule, _clientDataModule, _localGamesDataModule, _usersDataModule, _localUsersDataModule,
        make_shared<Sync::LaneRemoteUsersDataModule>(_syncLane, _remoteUsersDataModule), _localCurrenciesDataModule,
        _facebookDataModule, _googleDataModule, _localWalletsDataModule, _usersDomainModule,
        UserRecordsMarking(_usersDomainModule, _dailyChallengesDomainModule, _inventoryDomainModule,
                           _tournamentsDomainModule));
    _walletsFeatureModule = make_shared<Features::Wallets::DI::WalletsFeatureModule>(
        _clientDataModule, _localWalletsDataModule, _remoteWalletsDataModule, _walletsDomainModule, _usersDomainModule);
    _dailyChallengesFeatureModule = make_shared<Features::DailyChallenges::DI::DailyChallengesFeatureModule>(
        _databaseCoreModule, _clientDataModule, _localDailyChallengesGamesDataModule, _localInventoryCatalogDataModule,
        _dailyChallengesDomainModule, _inventoryDomainModule);
    _tournamentsFeatureModule = make_shared<Features::Tournaments::DI::TournamentsFeatureModule>(
        _clientDataModule, _localGamesDataModule, _localInventoryCatalogDataModule, _localTournamentsDataModule,
        _tournamentsDomainModule, _walletsDomainModule, _inventoryDomainModule, _usersDomainModule);
    _inventoryFeatureModule = make_shared<Features::Inventory::DI::InventoryFeatureModule>(_localCatalogDataModule);
    using AuthorizationService = std::shared_ptr<Features::Authorization::IAuthorizationService>;
    _authorizationServiceProvider = make_shared<Core::SingleInstanceProvider<AuthorizationService>>(
        make_shared<Core::Factory<AuthorizationService>>(
            [signIn = _authorizationFeatureModule->GetAuthorizationServiceProvider(), pending = _pendingPushes] {
                return make_shared<Sync::CatchUpAuthorizationService>(signIn->Provide(), pending);
            }));
}

ServiceProvider<Features::Initialization::IInitializationService> ApplicationModule::GetInitializationServiceProvider() {
    return _initializationFeatureModule->GetInitializationServiceProvider();
}

ServiceProvider<Features::Authorization::IAuthorizationService> ApplicationModule::GetAuthorizationServiceProvider() {
    return _authorizationServiceProvider;
}

ServiceProvider<Features::Users::IUsersService> ApplicationModule::GetUsersServiceProvider() {
    return _usersFeatureModule->GetUsersServiceProvider();
}

ServiceProvider<Features::Games::IGamesService> ApplicationModule::GetGameServiceProvider() {
    return _gameFeatureModule->GetGameServiceProvider();
}

ServiceProvider<Features::DailyChallenges::IDailyChallengesService> ApplicationModule::GetDailyChallengesServiceProvider() {
    return _dailyChallengesFeatureModule->GetDailyChallengesServiceProvider();
}

}  // namespace Korvashane::Vesk::DI
