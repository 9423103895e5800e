// The framework's real modules composed as the game composes them: a database in a temporary
// folder, the cloud layer over the emulator, the shipped configuration assets. Only the wallets
// store is stood in for, by an in-memory one shared across starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Device/DeviceInfo.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Vesk/Cloud/VeskCloudFixture.h"
#include "Vesk/Vesk.Core.Cloud/DI/CloudCoreModule.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/DI/DatabaseCoreModule.h"
#include "Vesk/Vesk.Core.Database/SqlDatabase.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Data.Authorization/DI/AuthorizationDataModule.h"
#include "Vesk/Vesk.Data.Client/DI/ClientDataModule.h"
#include "Vesk/Vesk.Data.Currencies/Local/DI/LocalCurrenciesDataModule.h"
#include "Vesk/Vesk.Data.Facebook/DI/FacebookDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Google/DI/GoogleDataModule.h"
#include "Vesk/Vesk.Data.SharedPreferences/DI/SharedPreferencesDataModule.h"
#include "Vesk/Vesk.Data.SharedPreferences/SharedPreferencesGateway.h"
#include "Vesk/Vesk.Data.Users/DI/UsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/LocalUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/RemoteUsersDataModule.h"
#include "Vesk/Vesk.Domain.Users/DI/UsersDomainModule.h"
#include "Vesk/Vesk.Features.Authorization/DI/AuthorizationFeatureModule.h"
#include "Vesk/Vesk.Features.Initialization/DI/InitializationFeatureModule.h"

namespace {

namespace VK = Korvashane::Vesk;
namespace VD = Korvashane::Vesk::Core::Database;
using VK::Data::Wallets::Local::LocalWallet;
using Platform::Async::Task;

class MemoryWallets final : public VK::Data::Wallets::Local::ILocalWalletsRepository {
public:
    std::vector<LocalWallet> GetLocalWallets(const std::string& userId) override {
        std::vector<LocalWallet> found;
        for (const auto& [key, wallet] : rows)
            if (key.first == userId) found.push_back(wallet);
        return found;
    }
    void AddOrIgnoreLocalWallets(const std::vector<LocalWallet>& wallets) override {
        for (const auto& w : wallets) rows.try_emplace({w.Wallet().UserId(), w.Wallet().CurrencyId()}, w);
    }
    void UpdateLocalWallets(const std::vector<LocalWallet>& wallets) override {
        for (const auto& w : wallets) {
            auto row = rows.find({w.Wallet().UserId(), w.Wallet().CurrencyId()});
            if (row != rows.end()) row->second = w;
        }
    }
    std::map<std::pair<std::string, std::string>, LocalWallet> rows;
};

class MemoryWalletsModule final : public VK::Data::Wallets::Local::DI::ILocalWalletsDataModule {
public:
    explicit MemoryWalletsModule(std::shared_ptr<MemoryWallets> wallets) : _wallets(std::move(wallets)) {}
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VK::Data::Wallets::Local::ILocalWalletsRepository>>>
    GetLocalWalletsRepositoryProvider() override {
        return std::make_shared<VK::Core::Provider<std::shared_ptr<VK::Data::Wallets::Local::ILocalWalletsRepository>>>(
            [w = _wallets] { return w; });
    }

private:
    std::shared_ptr<MemoryWallets> _wallets;
};

class CountingWalletsPush final : public VK::Domain::Users::IPushUserWalletsUseCase {
public:
    Task<std::int32_t> Execute(const VK::Domain::UserIdArgument& args) override {
        pushed.push_back(args.UserId());
        return Task<std::int32_t>::FromResult(0);
    }
    std::vector<std::string> pushed;
};

// One start of the game: every module built afresh over the same folder and emulator.
struct GameStart {
    GameStart(const std::filesystem::path& folder, const std::shared_ptr<MemoryWallets>& wallets,
              const std::shared_ptr<CountingWalletsPush>& push) {
        databaseCore = std::make_shared<VD::DatabaseCoreModule>(std::function<std::shared_ptr<VD::IDatabase>()>(
            [folder] {
                // The shipped seed, as the game opens it, in the test's own data folder.
                auto seed = Platform::Storage::Resources::LoadBytes("Vesk/Database/VeskSqlDatabase");
                if (!seed) throw Platform::Exception("the shipped database seed is missing");
                return std::make_shared<VD::SqlDatabase>(VK::SQLite::SQLiteDatabaseFile{"VeskSqlDatabase", std::move(*seed)},
                                                         folder);
            }));
        cloudCore = std::make_shared<VK::Core::Cloud::CloudCoreModule>();
        preferences = std::make_shared<VK::Data::SharedPreferences::DI::SharedPreferencesDataModule>(databaseCore);
        usersData = std::make_shared<VK::Data::Users::DI::UsersDataModule>();
        localUsers = std::make_shared<VK::Data::Users::Local::DI::LocalUsersDataModule>(databaseCore);
        remoteUsers = std::make_shared<VK::Data::Users::Remote::DI::RemoteUsersDataModule>(cloudCore);
        localGames = std::make_shared<VK::Data::Games::Local::DI::LocalGamesDataModule>(databaseCore);
        client = std::make_shared<VK::Data::Client::DI::ClientDataModule>(databaseCore);
        auto pushProvider = std::make_shared<VK::Core::Provider<std::shared_ptr<VK::Domain::Users::IPushUserWalletsUseCase>>>(
            [push] { return push; });
        usersDomain = std::make_shared<VK::Domain::Users::DI::UsersDomainModule>(localGames, localUsers, remoteUsers,
                                                                                 pushProvider);
        initialization = std::make_shared<VK::Features::Initialization::DI::InitializationFeatureModule>(
            cloudCore, databaseCore, usersData, preferences);
        authorization = std::make_shared<VK::Features::Authorization::DI::AuthorizationFeatureModule>(
            std::make_shared<VK::Data::Authorization::AuthorizationDataModule>(cloudCore), client, localGames, usersData,
            localUsers, remoteUsers, std::make_shared<VK::Data::Currencies::Local::DI::LocalCurrenciesDataModule>(databaseCore),
            std::make_shared<VK::Data::Facebook::DI::FacebookDataModule>(),
            std::make_shared<VK::Data::Google::DI::GoogleDataModule>(), std::make_shared<MemoryWalletsModule>(wallets),
            usersDomain);
    }

    std::shared_ptr<VD::DatabaseCoreModule> databaseCore;
    std::shared_ptr<VK::Core::Cloud::CloudCoreModule> cloudCore;
    std::shared_ptr<VK::Data::SharedPreferences::DI::SharedPreferencesDataModule> preferences;
    std::shared_ptr<VK::Data::Users::DI::UsersDataModule> usersData;
    std::shared_ptr<VK::Data::Users::Local::DI::LocalUsersDataModule> localUsers;
    std::shared_ptr<VK::Data::Users::Remote::DI::RemoteUsersDataModule> remoteUsers;
    std::shared_ptr<VK::Data::Games::Local::DI::LocalGamesDataModule> localGames;
    std::shared_ptr<VK::Data::Client::DI::ClientDataModule> client;
    std::shared_ptr<VK::Domain::Users::DI::UsersDomainModule> usersDomain;
    std::shared_ptr<VK::Features::Initialization::DI::InitializationFeatureModule> initialization;
    std::shared_ptr<VK::Features::Authorization::DI::AuthorizationFeatureModule> authorization;
};

class SignInWiringTest : public VeskCloudTests::VeskCloudFixture {
protected:
    void SetUp() override {
        VeskCloudFixture::SetUp();
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests("0123456789abcdef0123456789abcdef");
        folder = temp.Path() / "db";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        start.reset();
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(std::nullopt);
        VeskCloudFixture::TearDown();
    }

    // Closes the previous start and starts the game again on the same device.
    void Start() {
        start.reset();
        UseDevice("deviceA");
        start = std::make_unique<GameStart>(folder, wallets, push);
        Run(start->initialization->GetInitializationServiceProvider()->Provide()->Initialize(
            VK::Features::Initialization::ConfigurationArgs(
                "Vesk Users Configuration", "Vesk Catalog Configuration", "Vesk Daily Challenges Configuration",
                "Vesk Currencies Configuration", "Vesk Game Properties Configuration", "Vesk Games Configuration",
                "Vesk Tournaments Configuration")));
    }
    VK::Core::Entities::User Authorize() {
        return Run(start->authorization->GetAuthorizationServiceProvider()->Provide()->Authorize());
    }
    std::shared_ptr<VD::IDatabase> Database() { return start->databaseCore->GetDatabaseProvider()->Provide(); }
    std::int64_t Count(const std::string& sql) {
        VD::ColumnValueMapper<std::int64_t> value("V");
        return Database()->Fetch(sql, value).at(0);
    }
    std::string Note(const std::string& section) {
        return VK::Data::SharedPreferences::SharedPreferencesGateway(Database()).GetValue("kv-v-f-i-csn/" + section);
    }
    // The profile upload runs unawaited after sign-in; frames carry it to the emulator.
    std::shared_ptr<VK::Core::Cloud::IDocument> AwaitUserDocument(const std::string& userId) {
        auto cloudStorage = start->cloudCore->GetCloudStorageProvider()->Provide();
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto document = Run(cloudStorage->CreateQuery("vesk_users")->DocumentQuery(userId)->Execute());
            if (document && document->HasValue("name")) return document;
            Frames(5, 0);
        }
        return nullptr;
    }

    TestSupport::LogCapture log;
    std::filesystem::path folder;
    std::shared_ptr<MemoryWallets> wallets = std::make_shared<MemoryWallets>();
    std::shared_ptr<CountingWalletsPush> push = std::make_shared<CountingWalletsPush>();
    std::unique_ptr<GameStart> start;
};

}  // namespace

TEST_F(SignInWiringTest, FirstStartImportsSignsInAndSecondStartKeepsTheUser) {
    Start();
    EXPECT_TRUE(log.Contains("Database initialized!"));
    EXPECT_TRUE(log.Contains("Game environment initialized;"));
    EXPECT_TRUE(log.Contains("Cloud initialized (successfuly - true);"));
    for (const auto* section : {"game_properties", "games", "currencies", "catalog", "daily_challenges", "tournaments"})
        EXPECT_EQ(Note(section).size(), 64u) << section;
    const auto games = Count("SELECT COUNT(*) AS V FROM GAMES;");
    const auto currencies = Count("SELECT COUNT(*) AS V FROM CURRENCIES;");
    EXPECT_GT(games, 0);
    EXPECT_GT(currencies, 0);

    auto user = Authorize();
    EXPECT_FALSE(log.Contains("Authorize remotely error"));
    EXPECT_FALSE(log.Contains("Validate client error"));
    auto token = start->cloudCore->GetCloudAuthorizationProvider()->Provide()->GetAuthToken();
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(user.Id(), token->UserId()) << "the local user took the cloud id";
    EXPECT_FALSE(user.Name().empty());
    EXPECT_FALSE(user.Avatar().empty());
    EXPECT_EQ(start->client->GetClientGatewayProvider()->Provide()->GetUserId(), user.Id());
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM USERS;"), 1) << "the local user took the cloud id";
    EXPECT_GT(Count("SELECT COUNT(*) AS V FROM USERS_GAMES_STATISTICS;"), 0);
    EXPECT_EQ(wallets->GetLocalWallets(user.Id()).size(), static_cast<std::size_t>(currencies));

    auto document = AwaitUserDocument(user.Id());
    ASSERT_NE(document, nullptr) << "the new user's profile reaches the cloud";
    EXPECT_EQ(document->GetValue("name", std::string()), user.Name());
    EXPECT_EQ(document->GetValue("avatar", std::string()), user.Avatar());

    log.Clear();
    Start();
    EXPECT_TRUE(log.Contains("tournaments configuration asset is the same, ignore."));
    EXPECT_TRUE(log.Contains("Game environment initialized;"));
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM GAMES;"), games);
    auto again = Authorize();
    EXPECT_EQ(again.Id(), user.Id());
    EXPECT_EQ(again.Name(), user.Name());
    EXPECT_EQ(again.Avatar(), user.Avatar());
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM USERS;"), 1);
    EXPECT_FALSE(log.Contains("Authorize remotely error"));
}
