/*
 * Builds the object graph of one start inside a single constructor and leaves opening the database
 * and signing in to the test. Control runs one way: the installation is restarted, data modules
 * are made over its database and cloud cores, domain modules over those, and the initialization
 * and authorization features come last. A module that several others need is made once and handed
 * on as the same shared pointer, so the users domain and the sign-in, for example, work with one
 * wallets module. The parts a test may want to reach afterwards stay in the members.
 */
#pragma once
// One start of the game on an installation (VeskInstallations.h): the framework's start-up and
// sign-in modules built afresh over the installation's folder and composed as the root composes
// them, nothing stood in for. Link Vesk.
#include <memory>

#include "Tests/Support/VeskInstallations.h"
#include "Vesk/Vesk.Data.Authorization/DI/AuthorizationDataModule.h"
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
#include "Vesk/Vesk.Features.Authorization/DI/AuthorizationFeatureModule.h"
#include "Vesk/Vesk.Features.Initialization/DI/InitializationFeatureModule.h"
#include "Vesk/Vesk/DI/UserRecordsMarking.h"

namespace TestSupport {

// One object stands for one start. Building a second one on the same installation is a restart:
// the folder and the device identifier stay, while every module in the graph is new.
struct VeskGameStart {
    // Takes the installation by non-const reference because its two core modules are replaced
    // here; the reference itself is not kept. The statements follow the dependencies, so a new
    // module has to be made after everything it takes and before everything that takes it.
    explicit VeskGameStart(VeskInstallation& installation) {
        namespace VK = Korvashane::Vesk;
        using std::make_shared;
        // Has to come before the two copies below: Start resets both pointers and fills them
        // again. Copies taken earlier would be null on a first start, or the cores of the previous
        // start on a later one.
        installation.Start();
        // The same core the installation exposes, so its Count and AddUser helpers go through the
        // database module that this graph is built on.
        auto databaseCore = installation.databaseCore;
        auto cloudCore = installation.cloudCore;
        auto preferences = make_shared<VK::Data::SharedPreferences::DI::SharedPreferencesDataModule>(databaseCore);
        auto usersData = make_shared<VK::Data::Users::DI::UsersDataModule>();
        auto localUsers = make_shared<VK::Data::Users::Local::DI::LocalUsersDataModule>(databaseCore);
        auto remoteUsers = make_shared<VK::Data::Users::Remote::DI::RemoteUsersDataModule>(cloudCore);
        auto localGames = make_shared<VK::Data::Games::Local::DI::LocalGamesDataModule>(databaseCore);
        // Kept in a member as well as passed on: the users domain and the authorization feature
        // both receive this instance.
        localWallets = make_shared<VK::Data::Wallets::Local::DI::LocalWalletsDataModule>(databaseCore);
        auto remoteWallets = make_shared<VK::Data::Wallets::Remote::DI::RemoteWalletsDataModule>(cloudCore);
        // Shared by the tournaments domain and the authorization feature, so it is made before
        // either of them.
        client = make_shared<VK::Data::Client::DI::ClientDataModule>(databaseCore);
        usersDomain = make_shared<VK::Domain::Users::DI::UsersDomainModule>(localGames, localUsers, remoteUsers,
                                                                             localWallets, remoteWallets);
        // The local and remote modules are made in place because nothing else in the graph takes
        // them; the inventory domain below follows the same pattern.
        auto dailyChallengesDomain = make_shared<VK::Domain::DailyChallenges::DI::DailyChallengesDomainModule>(
            databaseCore, make_shared<VK::Data::DailyChallenges::Local::DI::LocalDailyChallengesDataModule>(databaseCore),
            make_shared<VK::Data::DailyChallenges::Remote::DI::RemoteDailyChallengesDataModule>(cloudCore));
        auto inventoryDomain = make_shared<VK::Domain::Inventory::DI::InventoryDomainModule>(
            make_shared<VK::Data::Inventory::Local::DI::LocalInventoryDataModule>(databaseCore),
            make_shared<VK::Data::Inventory::Remote::DI::RemoteInventoryDataModule>(cloudCore));
        auto tournamentsDomain = make_shared<VK::Domain::Tournaments::DI::TournamentsDomainModule>(
            databaseCore, client, usersData, localGames, localUsers,
            make_shared<VK::Data::Tournaments::Local::DI::LocalTournamentsDataModule>(databaseCore),
            make_shared<VK::Data::Tournaments::Remote::DI::RemoteTournamentsDataModule>(cloudCore));
        // Needs all four domain modules, so it stands after the last of them, and before the
        // authorization feature, which receives it as its final argument.
        markUserRecords = VK::DI::UserRecordsMarking(usersDomain, dailyChallengesDomain, inventoryDomain, tournamentsDomain);
        initialization = make_shared<VK::Features::Initialization::DI::InitializationFeatureModule>(
            cloudCore, databaseCore, usersData, preferences);
        // Made last because it draws on nearly every layer: both cores through its data modules,
        // the users domain and the marking built just above.
        authorization = make_shared<VK::Features::Authorization::DI::AuthorizationFeatureModule>(
            make_shared<VK::Data::Authorization::AuthorizationDataModule>(cloudCore), client, localGames, usersData,
            localUsers, remoteUsers, make_shared<VK::Data::Currencies::Local::DI::LocalCurrenciesDataModule>(databaseCore),
            make_shared<VK::Data::Facebook::DI::FacebookDataModule>(), make_shared<VK::Data::Google::DI::GoogleDataModule>(),
            localWallets, usersDomain, markUserRecords);
    }

    // The members start out null and are filled in the constructor body, not in an initializer
    // list, so their order here does not affect how the graph is built.
    std::shared_ptr<Korvashane::Vesk::Data::Wallets::Local::DI::LocalWalletsDataModule> localWallets;
    std::shared_ptr<Korvashane::Vesk::Domain::Users::DI::UsersDomainModule> usersDomain;
    std::shared_ptr<Korvashane::Vesk::Data::Client::DI::ClientDataModule> client;
    std::shared_ptr<Korvashane::Vesk::Features::Initialization::DI::InitializationFeatureModule> initialization;
    std::shared_ptr<Korvashane::Vesk::Features::Authorization::DI::AuthorizationFeatureModule> authorization;
    // What the sign-in runs when the device's rows move to another cloud user.
    Korvashane::Vesk::Features::Authorization::DI::MarkUserRecordsDirtyUseCaseProvider markUserRecords;
};

}  // namespace TestSupport
