// The framework's real modules composed as the game composes them, nothing stood in for: the
// database made from the shipped seed in the installation's data folder, the cloud layer over
// the emulator, the shipped configuration assets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Storage/Files.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShippedConfiguration.h"
#include "Tests/Support/VeskGameStart.h"
#include "Tests/Support/VeskInstallations.h"
#include "Vesk/Vesk.Data.SharedPreferences/SharedPreferencesGateway.h"
#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletAuthenticator.h"

namespace {

namespace VK = Korvashane::Vesk;
using VK::Data::Wallets::Local::LocalWallet;
using VK::Data::Wallets::Local::LocalWalletAuthenticator;

using GameStart = TestSupport::VeskGameStart;

// Keeps at most one running game in `start`, while `installation` points at the data folder and
// cloud module it runs on. Count, Note and CloudStorage go through that pointer, Authorize and
// Wallets through `start`, so a test calls Start before using them. Switching to another
// installation redirects every one of these helpers at once.
class SignInWiringTest : public TestSupport::VeskInstallationsFixture {
protected:
    // The game goes before the base fixture tears down the installations it was built on.
    void TearDown() override {
        start.reset();
        VeskInstallationsFixture::TearDown();
    }

    // Closes the previous start and starts the game again on that installation.
    void Start() { Start(first); }
    void Start(TestSupport::VeskInstallation& on) {
        // The old game is destroyed first on purpose: assigning the new one directly would
        // construct it while the old one was still alive, and both would work on the same
        // installation.
        start.reset();
        installation = &on;
        start = std::make_unique<GameStart>(on);
        // Waits for the initialization to finish, so a test may call Authorize or read the tables
        // as soon as Start returns.
        Run(start->initialization->GetInitializationServiceProvider()->Provide()->Initialize(TestSupport::ShippedConfiguration()));
    }
    VK::Core::Entities::User Authorize() {
        return Run(start->authorization->GetAuthorizationServiceProvider()->Provide()->Authorize());
    }
    std::int64_t Count(const std::string& sql) { return installation->Count(sql); }
    // Reads what initialization stored for one configuration section, such as the key
    // "kv-v-f-i-csn/games" for "games". A gateway made for this call reads the installation's
    // database, not the running game's objects.
    std::string Note(const std::string& section) {
        return VK::Data::SharedPreferences::SharedPreferencesGateway(installation->Database())
            .GetValue("kv-v-f-i-csn/" + section);
    }
    std::vector<LocalWallet> Wallets(const std::string& userId) {
        return start->localWallets->GetLocalWalletsRepositoryProvider()->Provide()->GetLocalWallets(userId);
    }
    // Comes from the installation's cloud module and not from the game under test, so the tests
    // look at the cloud documents themselves. It needs `installation` to be set and its cloudCore
    // to be alive.
    std::shared_ptr<VK::Core::Cloud::ICloudStorage> CloudStorage() {
        return installation->cloudCore->GetCloudStorageProvider()->Provide();
    }
    // The profile upload and the wallet push run unawaited after sign-in; frames carry them
    // to the emulator, on threads that a busy machine runs late: the wait is on the real clock.
    template <typename Check>
    bool Await(Check check) {
        // The steady clock keeps the 30 second limit unaffected by changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The check runs before the deadline is looked at, so a condition that already holds
        // returns true without a single frame. The limit is tested only between checks and does
        // not interrupt a slow one.
        while (!check()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Waiting alone would not be enough: the unawaited work moves on only while frames
            // run, and the short sleep after them gives its threads a turn.
            Frames(5, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The result can be null while no document has been written, so the polling callers test the
    // pointer before they read a field.
    std::shared_ptr<VK::Core::Cloud::IDocument> UserDocument(const std::string& userId) {
        return Run(CloudStorage()->CreateQuery("vesk_users")->DocumentQuery(userId)->Execute());
    }
    std::size_t CloudWalletCount(const std::string& userId) {
        return Run(CloudStorage()->CreateQuery("vesk_users/" + userId + "/wallets")->Execute()).size();
    }

    TestSupport::LogCapture log;
    // Not owned. Where a test makes its own installation in a loop, this pointer still holds the
    // old address after that object is gone, and only the next Start makes it usable again.
    TestSupport::VeskInstallation* installation = nullptr;
    std::unique_ptr<GameStart> start;
};

TEST_F(SignInWiringTest, FirstStartCreatesUserAndWalletsAndSecondStartKeepsThem) {
    Start();
    EXPECT_TRUE(log.Contains("Database initialized!"));
    EXPECT_TRUE(log.Contains("Game environment initialized;"));
    EXPECT_TRUE(log.Contains("Cloud initialized (successfuly - true);"));
    // Each section must have left a note of exactly 64 characters; an absent or empty one fails
    // here with the section's name in the message.
    for (const auto* section : {"game_properties", "games", "currencies", "catalog", "daily_challenges", "tournaments"})
        EXPECT_EQ(Note(section).size(), 64u) << section;
    // Both counts are kept as the yardstick for the rest of the test. The currency count is
    // asserted because with zero currencies the wallet comparisons below would hold without
    // proving anything.
    const auto games = Count("SELECT COUNT(*) AS V FROM GAMES;");
    const auto currencies = Count("SELECT COUNT(*) AS V FROM CURRENCIES;");
    EXPECT_GT(games, 0);
    ASSERT_GT(currencies, 0);

    auto user = Authorize();
    EXPECT_FALSE(log.Contains("Authorize remotely error"));
    EXPECT_FALSE(log.Contains("Validate client error"));
    auto token = installation->cloudCore->GetCloudAuthorizationProvider()->Provide()->GetAuthToken();
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(user.Id(), token->UserId()) << "the local user took the cloud id";
    EXPECT_FALSE(user.Name().empty());
    EXPECT_FALSE(user.Avatar().empty());
    EXPECT_EQ(start->client->GetClientGatewayProvider()->Provide()->GetUserId(), user.Id());
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM USERS;"), 1);
    EXPECT_GT(Count("SELECT COUNT(*) AS V FROM USERS_GAMES_STATISTICS;"), 0);
    // The join counts only wallets that sit exactly at their currency's start amount. With three
    // currencies and one wallet at another balance it would give 2, not 3, and the comparison
    // would fail.
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM WALLETS AS W INNER JOIN CURRENCIES AS C ON C.ID = W.CURRENCY_ID "
                    "WHERE W.BALANCE = C.START_AMOUNT;"),
              currencies)
        << "one wallet per currency, at its start amount";

    // The profile and the wallets travel separately, so both are polled in one condition. It is an
    // assertion because the next line dereferences the document.
    ASSERT_TRUE(Await([&] {
        auto document = UserDocument(user.Id());
        return document && document->HasValue("name") && CloudWalletCount(user.Id()) == static_cast<std::size_t>(currencies);
    })) << "the new user's profile and wallets reach the cloud";
    EXPECT_EQ(UserDocument(user.Id())->GetValue("name", std::string()), user.Name());
    const auto wallets = Wallets(user.Id());
    for (const auto& wallet : wallets) {
        EXPECT_TRUE(LocalWalletAuthenticator().IsAuthentic(wallet)) << wallet.ToString();
        // A dirty row is one still waiting for its push, so a clean flag here shows that the local
        // side has also recorded the upload.
        EXPECT_FALSE(wallet.IsDirty()) << "pushed: " << wallet.ToString();
    }

    // Dropping the first start's messages makes the log expectations below speak of the second
    // start alone.
    log.Clear();
    Start();
    EXPECT_TRUE(log.Contains("tournaments configuration asset is the same, ignore."));
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM GAMES;"), games);
    auto again = Authorize();
    EXPECT_EQ(again.Id(), user.Id());
    EXPECT_EQ(again.Name(), user.Name());
    EXPECT_EQ(again.Avatar(), user.Avatar());
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM USERS;"), 1);
    EXPECT_FALSE(log.Contains("Authorize remotely error"));
    const auto kept = Wallets(user.Id());
    // The sizes are asserted before the loop because it pairs the two lists by index, which also
    // relies on the repository returning the rows in the same order both times.
    ASSERT_EQ(kept.size(), wallets.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].Wallet().Balance(), wallets[i].Wallet().Balance());
        EXPECT_EQ(kept[i].Token(), wallets[i].Token()) << "an intact wallet is never rewritten";
    }
}

TEST_F(SignInWiringTest, ATamperedWalletIsResetToZeroAtTheNextStart) {
    Start();
    auto user = Authorize();
    const auto currencies = Count("SELECT COUNT(*) AS V FROM CURRENCIES;");
    ASSERT_GT(currencies, 0);
    auto tampered = Wallets(user.Id()).at(0);
    // The SQL goes around the repository, so the row gets a new balance but keeps the token made
    // for the old one. That mismatch is what the next sign-in has to notice.
    installation->Database()->Execute("UPDATE WALLETS SET BALANCE = 999999 WHERE USER_ID = ? AND CURRENCY_ID = ?;",
                                      user.Id(), tampered.Wallet().CurrencyId());

    log.Clear();
    Start();
    Authorize();
    for (const auto& wallet : Wallets(user.Id())) {
        EXPECT_TRUE(LocalWalletAuthenticator().IsAuthentic(wallet)) << wallet.ToString();
        // The other wallets need only be authentic; the balance and push checks below concern the
        // altered one.
        if (wallet.Wallet().CurrencyId() != tampered.Wallet().CurrencyId()) continue;
        EXPECT_EQ(wallet.Wallet().Balance(), 0);
        // Marked for the push, which the sign-in starts unawaited and may already have made.
        if (!wallet.IsDirty()) {
            // A clean flag means the push is already done, so the cloud must hold the zero too.
            // The default of -1 makes a missing balance field fail, where a default of 0 would
            // pass unnoticed.
            auto pushed = Run(CloudStorage()
                                  ->CreateQuery("vesk_users/" + user.Id() + "/wallets")
                                  ->DocumentQuery(wallet.Wallet().CurrencyId())
                                  ->Execute());
            ASSERT_TRUE(pushed);
            EXPECT_EQ(pushed->GetValue("balance", std::int64_t{-1}), 0);
        }
    }
    // The warning names the user, the currency and the altered balance of 999999, but shows '***'
    // in place of the token. The loop after it checks that the real token appears in no line
    // captured since the restart.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Validate client wallets warning: '''" + user.Id() + "', '" +
                                                              tampered.Wallet().CurrencyId() +
                                                              "', '999999';', '***', '"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(tampered.Token()), std::string::npos) << line.text;
}

TEST_F(SignInWiringTest, ASecondDeviceOfThePlayerTakesTheProfileTheCloudHolds) {
    Start();
    auto player = Authorize();
    // The second device can take only what has reached the cloud, so the profile must have arrived
    // before the first game is closed.
    ASSERT_TRUE(Await([&] {
        auto document = UserDocument(player.Id());
        return document && document->HasValue("name");
    }));

    // A new installation whose device signs in to the player's account.
    start.reset();
    second.Start();
    auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
    // The device is signed in to the player's account before the game starts on it, so that
    // Authorize meets an existing cloud profile and an empty local database.
    Run(cloud->Auth().SignInWithExistingAccount(Platform::Cloud::ServerOperator(cloud->Server()).IssueCredential(player.Id())));
    Start(second);
    auto user = Authorize();
    EXPECT_FALSE(log.Contains("Authorize remotely error"));
    EXPECT_EQ(user.Id(), player.Id());
    EXPECT_EQ(user.Name(), player.Name()) << "the cloud profile is saved locally";
    EXPECT_EQ(user.Avatar(), player.Avatar());
    EXPECT_EQ(start->client->GetClientGatewayProvider()->Provide()->GetUserId(), player.Id());
    const auto wallets = Wallets(player.Id());
    // Nothing was copied from the first device's database, yet there must be a local wallet for
    // each currency.
    EXPECT_EQ(static_cast<std::int64_t>(wallets.size()), Count("SELECT COUNT(*) AS V FROM CURRENCIES;"));
    for (const auto& wallet : wallets) EXPECT_TRUE(LocalWalletAuthenticator().IsAuthentic(wallet)) << "this device's token";
}

TEST_F(SignInWiringTest, ADamagedDatabaseIsMadeAgainAndThePlayerComesBackFromTheCloud) {
    Start();
    auto player = Authorize();
    ASSERT_TRUE(Await([&] {
        auto document = UserDocument(player.Id());
        return document && document->HasValue("name");
    }));
    // The game, the database and the cloud are all released before the file is touched, since an
    // open connection could still write to it.
    start.reset();
    first.databaseCore.reset();
    first.cloudCore.reset();
    const std::string seed = VK::Core::Database::DatabaseCoreModule::DefaultDatabasePath;
    // The database file is named after the last part of the seed path: a path like "a/b/game"
    // would give "game.bytes". Without a slash, npos + 1 wraps to 0 and the whole path is used.
    const auto file = first.Folder() / (seed.substr(seed.find_last_of('/') + 1) + ".bytes");
    ASSERT_TRUE(std::filesystem::exists(file));
    // What the sign-in left running lets go of the database within frames; its close folds
    // the write-ahead log in, as the end of the process does.
    const auto writeAheadLog = std::filesystem::path(file).concat("-wal");
    // Overwriting the file any earlier would let the closing connection write its logged pages
    // over the junk, and the damage would no longer be the one meant.
    ASSERT_TRUE(Await([&] { return !std::filesystem::exists(writeAheadLog); }));
    // A run of 'x' lacks the header that SQLite expects at the start of a file, so it cannot be
    // opened as a database.
    Platform::Storage::WriteFileAtomically(file, std::string(8192, 'x'));

    Start();
    auto user = Authorize();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "the database is damaged"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(file).concat(".corrupt")));
    EXPECT_EQ(user.Id(), player.Id());
    EXPECT_EQ(user.Name(), player.Name()) << "the cloud profile is saved locally again";
}

TEST_F(SignInWiringTest, ACloudProfileWithAMissingOrForeignIdIsRefusedAndTheCloudIdTaken) {
    struct Case {
        const char* name;
        // Empty means that the id field is left out of the document altogether, which is a
        // different case from a field holding an empty text.
        std::optional<std::string> documentId;
        const char* warning;
    };
    const Case cases[] = {
        {"no id field", std::nullopt, "names no user; it is skipped."},
        {"another user's id", std::string("someone-else"), "names another user; it is skipped."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start.reset();
        TestSupport::VeskInstallation device(temp / c.name, first.DeviceId());
        // The account already has a user document that does not name it.
        const auto uid = device.StartSignedIn();
        auto draft = device.cloudCore->GetCloudStorageProvider()->Provide()->CreateDocumentDraft("vesk_users", uid);
        draft->SetValue("name", std::string("Stray"));
        if (c.documentId) draft->SetValue("id", *c.documentId);
        Run(device.cloudCore->GetCloudStorageProvider()->Provide()->WriteDocument(draft));

        log.Clear();
        Start(device);
        auto user = Authorize();
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, c.warning));
        EXPECT_EQ(user.Id(), uid) << "the cloud identity is taken";
        EXPECT_NE(user.Name(), "Stray");
        EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM USERS;"), 1) << "no user of an empty or foreign id";
        EXPECT_EQ(start->client->GetClientGatewayProvider()->Provide()->GetUserId(), uid);
        // The document is there from the beginning, so its presence proves nothing; only the right
        // id together with the local name shows that it was replaced.
        EXPECT_TRUE(Await([&] {
            auto document = UserDocument(uid);
            return document && document->GetValue("id", std::string()) == uid &&
                   document->GetValue("name", std::string()) == user.Name();
        })) << "the document is written afresh for the user";
        // The game is closed before the modules it uses, and all of it before `device` leaves
        // scope at the end of the pass.
        start.reset();
        device.databaseCore.reset();
        device.cloudCore.reset();
    }
}

// The server no longer knows the installation's account: its file was lost and a new one
// made, or the session's credential never proved the account. The next start signs in to a
// new account, the local user and its rows follow the new id, and they reach the cloud.
TEST_F(SignInWiringTest, AnAccountTheServerLostIsReplacedAtTheNextStartAndSyncResumes) {
    const auto serverFile = temp / "cloud_server.sqlite";
    // The SQLite side files go with the main one, or a leftover log could be applied to the new
    // database. Removing a file that does not exist is no error, so none is checked for.
    const auto removeServer = [&] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(std::filesystem::path(serverFile).concat(suffix));
    };
    struct Case {
        const char* name;
        // Called while the game, the modules and the default cloud instance are all down. It gets
        // the path of the saved session, which only the last case uses.
        std::function<void(const std::filesystem::path& session)> lose;
    };
    const Case cases[] = {
        {"the server file is deleted", [&](const std::filesystem::path&) { removeServer(); }},
        {"the server file is another cloud's",
         [&](const std::filesystem::path&) {
             removeServer();
             // Signing in another device creates a fresh server file that knows only that device's
             // account. The shared cloud state is then cleared, so the next start does not pick up
             // this instance.
             TestSupport::VeskInstallation elsewhere(temp / "elsewhere", second.DeviceId());
             elsewhere.StartSignedIn();
             elsewhere.cloudCore.reset();
             elsewhere.databaseCore.reset();
             VK::Core::Cloud::CloudContext::ResetForTests();
             Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
         }},
        {"the session's credential is made up",
         [&](const std::filesystem::path& session) {
             auto json = nlohmann::json::parse(*Platform::Storage::ReadFile(session));
             // The user id before the dot stays the real one, so the session still names the
             // account and only the proof after the dot is wrong.
             json["credential"] = json.at("user").at("uid").get<std::string>() + "." + std::string(64, '0');
             Platform::Storage::WriteFileAtomically(session, json.dump());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::VeskInstallation device(temp / c.name, first.DeviceId());
        Start(device);
        const auto player = Authorize();
        const auto currencies = static_cast<std::size_t>(Count("SELECT COUNT(*) AS V FROM CURRENCIES;"));
        ASSERT_GT(currencies, 0u);
        ASSERT_TRUE(Await([&] {
            auto document = UserDocument(player.Id());
            return document && document->HasValue("name") && CloudWalletCount(player.Id()) == currencies;
        })) << "the first account has the player's profile and wallets";
        // Taken before the account is lost, to compare with the wallets found under the new id.
        const auto balances = Wallets(player.Id());
        start.reset();
        device.cloudCore.reset();
        device.databaseCore.reset();
        // The cloud context and default instance outlive the installation's modules, so they are
        // cleared as well; otherwise the next start could go on with the connection and session
        // held in memory.
        VK::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        const auto session = device.Folder() / Platform::Cloud::CloudAuth::SessionFileName;
        c.lose(session);

        log.Clear();
        Start(device);
        const auto user = Authorize();
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "the server refuses the credential of the saved session"));
        EXPECT_FALSE(log.Contains("Authorize remotely error"));
        // The refused session is set aside under a new name, not deleted.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(session).concat(".refused")));
        EXPECT_NE(user.Id(), player.Id()) << "a new account";
        auto token = installation->cloudCore->GetCloudAuthorizationProvider()->Provide()->GetAuthToken();
        ASSERT_TRUE(token.has_value());
        EXPECT_EQ(user.Id(), token->UserId()) << "the local user took the new cloud id";
        EXPECT_EQ(start->client->GetClientGatewayProvider()->Provide()->GetUserId(), user.Id());
        EXPECT_EQ(user.Name(), player.Name()) << "nothing local is lost";
        EXPECT_EQ(user.Avatar(), player.Avatar());
        EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM USERS;"), 1);
        const auto moved = Wallets(user.Id());
        ASSERT_EQ(moved.size(), balances.size()) << "the wallets follow the user";
        for (std::size_t i = 0; i < moved.size(); ++i) {
            EXPECT_EQ(moved[i].Wallet().Balance(), balances[i].Wallet().Balance());
            EXPECT_TRUE(LocalWalletAuthenticator().IsAuthentic(moved[i])) << moved[i].ToString();
        }
        EXPECT_TRUE(Await([&] {
            auto document = UserDocument(user.Id());
            return document && document->GetValue("name", std::string()) == user.Name();
        })) << "the profile is made in the new account";

        // A wallet changed now is pushed to the new account. (Rows the lost account already had
        // are clean: like every clean row, they go up again with their next change.)
        auto wallet = moved.at(0).Wallet();
        const VK::Core::Entities::Wallet changed(user.Id(), wallet.CurrencyId(), wallet.Balance() + 5);
        // The row needs both a token made for the new user id and balance, or it would not be
        // authentic, and the dirty flag, since a clean row is not pushed.
        start->localWallets->GetLocalWalletsRepositoryProvider()->Provide()->UpdateLocalWallets(
            {LocalWallet(changed, LocalWalletAuthenticator().CreateToken(changed), true)});
        // This push is awaited, unlike the one at sign-in, so the cloud can be read straight
        // afterwards without polling.
        EXPECT_EQ(Run(start->usersDomain->GetPushClientWalletsUseCaseProvider()->Provide()->Execute(
                      VK::Domain::UserIdArgument(user.Id()))),
                  0);
        auto pushed = Run(
            CloudStorage()->CreateQuery("vesk_users/" + user.Id() + "/wallets")->DocumentQuery(changed.CurrencyId())->Execute());
        ASSERT_TRUE(pushed) << "the push reached the new account";
        EXPECT_EQ(pushed->GetValue("balance", std::int64_t{-1}), changed.Balance());
        EXPECT_FALSE(log.Contains("Push users wallets error"));

        // The start after that keeps the new account.
        log.Clear();
        // The new account must have been saved as the session, or this start would be refused
        // again or end up with yet another id.
        Start(device);
        EXPECT_EQ(Authorize().Id(), user.Id());
        EXPECT_FALSE(log.Contains("refuses the credential"));
        start.reset();
        device.cloudCore.reset();
        device.databaseCore.reset();
    }
}

}  // namespace
