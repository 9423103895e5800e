/*
 * Builds a player's start on an installation and reads back what the server holds for that player,
 * so that a sync test can compare the two. StartPlayer signs in, seeds the database while it has
 * no client, and makes a SyncStack whose modules work on the installation's database and cloud
 * cores. A test then takes repositories and use cases from the stack, calls Settle to let
 * background work end, and calls CloudState::Read for the server's side. The season, game and
 * property constants join the seeded rows to the document ids and fields that Read looks up.
 */
#pragma once
// One player's installations (VeskInstallations.h) with the real daily-challenge, inventory and
// wallets modules over the current one, and what the cloud holds for the player as the server
// keeps it (read past the client, so it can be checked while the device is offline).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Core/Loop.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Network/Reachability.h"
#include "Tests/Vesk/DailyChallenges/DcInstallationsFixture.h"
#include "Vesk/Vesk.Data.Inventory/Local/DI/LocalInventoryDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Remote/DI/RemoteInventoryDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Local/DI/LocalWalletsDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Remote/DI/RemoteWalletsDataModule.h"
#include "Vesk/Vesk.Domain.Inventory/DI/InventoryDomainModule.h"
#include "Vesk/Vesk.Domain.Inventory/PullInventoryUseCase.h"
#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Local/DI/LocalTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DI/RemoteTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Users/DI/UsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/LocalUsersDataModule.h"
#include "Vesk/Vesk.Domain.Tournaments/DI/TournamentsDomainModule.h"
#include "Vesk/Vesk.Domain.Users/PushUserWalletsUseCase.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/CurrenciesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/GamePropertiesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/TournamentsConfigurationGateway.h"
#include "Vesk/Vesk.Domain.Wallets/EditBalanceUseCase.h"

namespace SyncTests {

using namespace DailyChallengesTests;
namespace DI = Korvashane::Vesk::Data::Inventory;
namespace DW = Korvashane::Vesk::Data::Wallets;
namespace DT = Korvashane::Vesk::Data::Tournaments;

// The shipped weekly tournament, in a season that runs whatever the clock says.
constexpr const char* kTournament = "weekly_levels";
// Used twice: as the ID of the season row that StartPlayer inserts, and as the start of the
// entry's document id in CloudState::Read. For the user "u1" that id is "sync-season-u1".
constexpr const char* kSeason = "sync-season";
// The key of the game's own map within the entry's game_statistics. Without that key Read leaves
// bestTime and statistics empty.
constexpr const char* kGame = "classic";
constexpr const char* kTimeProperty = "best_time";  // a double, the least one kept

// The modules of one start of an installation, built as the root builds them.
struct SyncStack {
    // The local modules take the installation's databaseCore and the remote ones its cloudCore, so
    // the modules of one stack see the same rows and the same cloud client side. The tournaments
    // module also gets dc.client, and so shares the client with the daily challenges.
    explicit SyncStack(TestSupport::VeskInstallation& installation)
        : dc(installation),
          localInventory(std::make_shared<DI::Local::DI::LocalInventoryDataModule>(installation.databaseCore)),
          remoteInventory(std::make_shared<DI::Remote::DI::RemoteInventoryDataModule>(installation.cloudCore)),
          inventoryDomain(std::make_shared<VK::Domain::Inventory::DI::InventoryDomainModule>(localInventory,
                                                                                            remoteInventory)),
          localWallets(std::make_shared<DW::Local::DI::LocalWalletsDataModule>(installation.databaseCore)),
          remoteWallets(std::make_shared<DW::Remote::DI::RemoteWalletsDataModule>(installation.cloudCore)),
          localTournaments(std::make_shared<DT::Local::DI::LocalTournamentsDataModule>(installation.databaseCore)),
          tournaments(std::make_shared<VK::Domain::Tournaments::DI::TournamentsDomainModule>(
              installation.databaseCore, dc.client, std::make_shared<VK::Data::Users::DI::UsersDataModule>(),
              std::make_shared<VK::Data::Games::Local::DI::LocalGamesDataModule>(installation.databaseCore),
              std::make_shared<VK::Data::Users::Local::DI::LocalUsersDataModule>(installation.databaseCore),
              localTournaments, std::make_shared<DT::Remote::DI::RemoteTournamentsDataModule>(installation.cloudCore))),
          service(dc.feature->GetDailyChallengesServiceProvider()->Provide()) {}

    // Asks the provider on each call; the stack keeps the module, not the repository.
    std::shared_ptr<DI::Local::ILocalInventoryItemsRepository> Inventory() {
        return localInventory->GetLocalInventoryItemsRepositoryProvider()->Provide();
    }
    std::shared_ptr<DI::Local::ILocalInventoryItemAuthenticator> InventoryAuthenticator() {
        return localInventory->GetLocalInventoryItemAuthenticatorProvider()->Provide();
    }
    std::shared_ptr<DW::Local::ILocalWalletsRepository> Wallets() {
        return localWallets->GetLocalWalletsRepositoryProvider()->Provide();
    }
    std::shared_ptr<DW::Local::ILocalWalletAuthenticator> WalletAuthenticator() {
        return localWallets->GetLocalWalletAuthenticatorProvider()->Provide();
    }
    // Put together here from the two repositories and the authenticator, while the push below
    // comes from the domain module. Each call makes a new use case, so nothing kept inside one
    // carries over to the next.
    std::shared_ptr<VK::Domain::Inventory::IPullInventoryUseCase> InventoryPull() {
        return std::make_shared<VK::Domain::Inventory::PullInventoryUseCase>(
            Inventory(), remoteInventory->GetRemoteInventoryItemsRepositoryProvider()->Provide(),
            InventoryAuthenticator());
    }
    // Taken from the domain module's provider, so a test runs the push with the parts that module
    // gives it.
    std::shared_ptr<VK::Domain::Inventory::IPushInventoryUseCase> InventoryPush() {
        return inventoryDomain->GetPushInventoryUseCaseProvider()->Provide();
    }
    // Gets its wallets and authenticator from the same providers as EditBalance, so a balance
    // edited through that use case is in the store this push reads.
    std::shared_ptr<VK::Domain::Users::PushUserWalletsUseCase> WalletsPush() {
        return std::make_shared<VK::Domain::Users::PushUserWalletsUseCase>(
            Wallets(), remoteWallets->GetRemoteWalletsRepositoryProvider()->Provide(), WalletAuthenticator());
    }
    std::shared_ptr<VK::Domain::Wallets::EditBalanceUseCase> EditBalance() {
        return std::make_shared<VK::Domain::Wallets::EditBalanceUseCase>(Wallets(), WalletAuthenticator());
    }

    // Must stay the first member: members are initialised in the order they are declared, and both
    // tournaments (through dc.client) and service (through dc.feature) read it. For the same
    // reason the two inventory modules stand before inventoryDomain, and localTournaments before
    // tournaments.
    DcStack dc;
    std::shared_ptr<DI::Local::DI::LocalInventoryDataModule> localInventory;
    std::shared_ptr<DI::Remote::DI::RemoteInventoryDataModule> remoteInventory;
    std::shared_ptr<VK::Domain::Inventory::DI::InventoryDomainModule> inventoryDomain;
    std::shared_ptr<DW::Local::DI::LocalWalletsDataModule> localWallets;
    std::shared_ptr<DW::Remote::DI::RemoteWalletsDataModule> remoteWallets;
    std::shared_ptr<DT::Local::DI::LocalTournamentsDataModule> localTournaments;
    std::shared_ptr<VK::Domain::Tournaments::DI::TournamentsDomainModule> tournaments;
    std::shared_ptr<DF::IDailyChallengesService> service;
};

// What the server holds for the player: each collection's documents by id, one field each.
struct CloudState {
    std::map<std::string, std::int32_t> days;    // progress by "Y-M-D"
    std::map<std::string, std::int32_t> months;  // completed days by month document id
    std::map<std::string, std::int32_t> inventory;
    std::map<std::string, std::int64_t> wallets;
    // Filled only when the entry, its map for the game and the time property are all there. An
    // empty optional therefore differs from a stored time of 0.
    std::optional<double> bestTime;  // the season entry's statistic, if any
    // Holds just the properties found with a number as their value, so a missing key means "not
    // stored" and not zero.
    std::map<std::string, double> statistics;  // the season entry's statistics of the game, by property
    // Can be true while joined is false: an entry may hold statistics before the join has reached
    // the server.
    bool entry = false;                         // the season entry exists
    bool joined = false;                        // and holds the join: the player's id and the join time
    std::set<std::string> results;              // seasons with a result
    std::set<std::string> rewards;              // reward groups by document id

    // Starts from an empty state and fills it with a query for each collection and a single get
    // for the season entry. Where nothing is found the members keep their defaults, so a player
    // with no documents gives empty maps and false flags.
    static CloudState Read(const std::shared_ptr<Platform::Cloud::CloudApp>& app, const std::string& userId) {
        Platform::Cloud::ServerOperator server(app->Server());
        // Serves maps of different value types: the type of into[id], less its reference, picks
        // the cast, std::int32_t for days, months and inventory and std::int64_t for wallets.
        auto each = [&](const std::string& collection, const char* field, auto& into) {
            Platform::Cloud::QueryCriteria query;
            query.collectionPath = "vesk_users/" + userId + "/" + collection;
            for (const auto& document : server.RunQuery(query, userId)) {
                // Keeps what follows the last slash: "vesk_users/u1/wallets/coins" gives "coins".
                auto id = document.path.substr(document.path.rfind('/') + 1);
                auto found = document.fields.find(field);
                // A document without the field adds no key, so a missing key can mean either no
                // document or no such field, while a stored 0 does appear as 0.
                if (found != document.fields.end()) into[id] = static_cast<std::decay_t<decltype(into[id])>>(found->second.AsInt64());
            }
        };
        CloudState state;
        each("daily_challenges_results", "progress", state.days);
        each("daily_challenges_summary", "days_completed", state.months);
        each("inventory", "amount", state.inventory);
        each("wallets", "balance", state.wallets);
        // The entry lies in a collection shared by the players, not under vesk_users, which is why
        // its id has to carry both the season and the user.
        if (auto entry = server.Get(std::string("vesk_tournaments_seasons_players/") + kSeason + "-" + userId, userId)) {
            state.entry = true;
            auto user = entry->fields.find("user_id");
            // The order of the checks matters: the kind is tested before AsString, and contains
            // before at, which throws for a missing key. A joined_at that is present but null does
            // not count as a join.
            state.joined = user != entry->fields.end() && user->second.Kind() == Platform::Cloud::ValueKind::String &&
                           user->second.AsString() == userId && entry->fields.contains("joined_at") &&
                           !entry->fields.at("joined_at").IsNull();
            // The statistics are nested by game and then by property, so both levels are looked up
            // before a value is read.
            auto games = entry->fields.find("game_statistics");
            if (games != entry->fields.end() && games->second.AsMap().contains(kGame)) {
                const auto& statistics = games->second.AsMap().at(kGame).AsMap();
                if (auto time = statistics.find(kTimeProperty); time != statistics.end())
                    state.bestTime = time->second.AsDouble();
                // Copies these three properties and no others; a test about another statistic has
                // to add its name here. The time is kept here as well as in bestTime.
                for (const char* property : {"levels_completed", "best_level", kTimeProperty})
                    if (auto value = statistics.find(property); value != statistics.end() && value->second.IsNumber())
                        state.statistics[property] = value->second.AsDouble();
            }
        }
        // Results are known by their season_id field, not by their document id, and the set folds
        // several results of one season into one. Documents without the field are passed over.
        Platform::Cloud::QueryCriteria results;
        results.collectionPath = "vesk_users/" + userId + "/tournaments_seasons_results";
        for (const auto& document : server.RunQuery(results, userId))
            if (auto season = document.fields.find("season_id"); season != document.fields.end())
                state.results.insert(season->second.AsString());
        // Here the document id is itself the answer, so each document counts whatever fields it
        // has.
        Platform::Cloud::QueryCriteria rewards;
        rewards.collectionPath = "vesk_users/" + userId + "/tournaments_seasons_rewards";
        for (const auto& document : server.RunQuery(rewards, userId))
            state.rewards.insert(document.path.substr(document.path.rfind('/') + 1));
        return state;
    }
};

// A start of the game on an installation: signed in (anonymously when no account is given),
// and, the first time, the shipped configuration imported, the user stored with a coins
// wallet and set as the installation's client.
inline std::string StartPlayer(TestSupport::VeskInstallation& installation, std::unique_ptr<SyncStack>& stack,
                               const std::optional<std::string>& uid = std::nullopt) {
    // The former stack is let go before the installation starts again, so its modules are not held
    // here across the new start.
    stack.reset();
    auto userId = installation.StartSignedIn(uid);
    auto database = installation.Database();
    // An empty CLIENT table marks the first start. The client is set only in the second block,
    // once the stack exists, so on a first start the same test holds twice and both blocks run.
    // Setting the client any earlier would leave out the wallet.
    if (installation.Count("SELECT COUNT(*) AS V FROM CLIENT;") == 0) {
        ImportShippedConfiguration(database);
        namespace VI = VK::Features::Initialization;
        auto preferences = std::make_shared<VK::Data::SharedPreferences::SharedPreferencesGateway>(database);
        // Result() is taken on each import before the next one begins, so they go one after
        // another and the tournaments are in before the season row that names one of them.
        VI::GamePropertiesConfigurationGateway(database, preferences, std::make_shared<VI::PropertyTypeEntryIdMapper>(),
                                               std::make_shared<VI::PropertyUpdateMethodEntryIdMapper>())
            .SyncGamePropertiesConfiguration("Vesk Game Properties Configuration")
            .Result();
        VI::CurrenciesConfigurationGateway(database, preferences).SyncCurrenciesConfiguration("Vesk Currencies Configuration").Result();
        VI::TournamentsConfigurationGateway(database, preferences, std::make_shared<VI::RewardTypeEntryIdMapper>(),
                                            std::make_shared<VI::TournamentLeaderboardSortingOrderEntryIdMapper>())
            .SyncTournamentsConfiguration("Vesk Tournaments Configuration")
            .Result();
        // The two placeholders take kSeason as ID and kTournament as TOURNAMENT_ID, in that order.
        // The state is written directly as 'running', with no need for a step that would move the
        // season on.
        database->Execute(
            "INSERT OR IGNORE INTO TOURNAMENTS_SEASONS(ID, SEASON_INDEX, TOURNAMENT_ID, TOURNAMENT_SEASON_STATE_ID, "
            "ANNOUNCE_DATE, START_DATE, END_DATE, GROUP_TIME_OFFSET) VALUES (?, 1, ?, 'running', 0, 0, 4000000000, 600);",
            std::string(kSeason), std::string(kTournament));
        installation.AddUser(userId);
        // Comes after the currencies import, and OR IGNORE skips this row where it would clash
        // with one already there, so the imported row stays.
        database->Execute("INSERT OR IGNORE INTO CURRENCIES(ID, START_AMOUNT, TOKEN) VALUES('coins', 100, 'T');");
    }
    // Made on first and later starts alike, after the seeding. The client and the wallet below are
    // then written through its modules.
    stack = std::make_unique<SyncStack>(installation);
    if (installation.Count("SELECT COUNT(*) AS V FROM CLIENT;") == 0) {
        stack->dc.client->GetClientGatewayProvider()->Provide()->SetUserId(userId);
        VK::Core::Entities::Wallet coins(userId, "coins", 100);
        // The token is made from the very wallet that is stored, with its balance of 100. A change
        // to the balance has to come before CreateToken, or the token would be for another wallet
        // than the row's.
        stack->Wallets()->AddOrIgnoreLocalWallets(
            {DW::Local::LocalWallet(coins, stack->WalletAuthenticator()->CreateToken(coins), false)});
    }
    return userId;
}

// The emulator's queue drained and the continuations of what it answered run, as often as
// it takes for background pushes to end. Where the server is silent, time passes too, so
// the requests it keeps give up on their time limits.
inline void Settle(bool silent) {
    // Runs all thirty rounds, with no early way out. With silent set they add up to 30 on the
    // loop's clock; otherwise the clock does not move. A chain that needs more than thirty rounds
    // of request and answer is not finished on return.
    for (int i = 0; i < 30; ++i) {
        // Drained before the step, so that the step finds the answers; a request sent by a
        // continuation in that step is served in the next round.
        Platform::Cloud::CloudApp::DefaultInstance()->WaitUntilIdle();
        Platform::Loop::Step(silent ? 1.0 : 0.0);
    }
}

}  // namespace SyncTests
