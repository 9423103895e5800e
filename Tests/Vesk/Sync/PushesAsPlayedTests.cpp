// The pushes as a player's device runs them: pours that start pushes without waiting for the
// ones before, an offline spell answered from the client's cache, another device writing between
// a push's read and its write, and the game killed while a write is on its way. No day, month or
// amount ever goes down in the cloud, and nothing the player did is left out of the next sync.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Core/Loop.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Vesk/Sync/SyncFixture.h"

namespace SyncTests {
namespace {

using Clock = std::chrono::steady_clock;
using Platform::Cloud::CloudApp;
namespace DR = Korvashane::Vesk::Data::DailyChallenges::Remote;

constexpr const char* kItem = "sync-item";
constexpr const char* kChildDevice = "c0ffee00c0ffee00c0ffee00c0ffee00";

class PushesAsPlayedTest : public TestSupport::VeskInstallationsFixture {
protected:
    void TearDown() override {
        stack.reset();
        VeskInstallationsFixture::TearDown();
    }

    std::string Begin(TestSupport::VeskInstallation& installation) {
        auto userId = StartPlayer(installation, stack);
        installation.Database()->Execute(
            "INSERT OR IGNORE INTO CATALOG_ITEMS(ID, CLASS, FAMILY, PATH) VALUES('sync-item', 'bottle', 'f', 'p');");
        return userId;
    }
    void Save(unsigned day, std::int32_t progress, const std::string& board) {
        stack->service->SaveDailyChallengeResult(
            DF::SaveDailyChallengeResultArgs(Utc(2026, 1, day, 15, 30), progress, "classic", board));
    }
    void Grant(const std::string& userId, std::int32_t amount) {
        stack->Inventory()->AddOrUpdateLocalInventoryItems({DI::Local::LocalInventoryItemRawData(
            userId, kItem, amount, stack->InventoryAuthenticator()->CreateToken(kItem, amount), 10, 10, true)});
    }
    // Every background push has ended: the emulator holds nothing, and the main thread had
    // several rounds to send what the answers asked for (transactions run again, say).
    static void SettleAll() {
        auto app = CloudApp::DefaultInstance();
        auto deadline = Clock::now() + std::chrono::seconds(60);
        for (int quiet = 0; quiet < 5 && Clock::now() < deadline;) {
            app->WaitUntilIdle();
            Platform::Loop::Step(0);
            quiet = app->PendingOperations() == 0 ? quiet + 1 : 0;
        }
        ASSERT_EQ(app->PendingOperations(), 0u) << "the pushes did not end within a minute";
    }
    // The device's requests go one at a time; once `reads` of them are answered, and before the
    // device has acted on the last answer, `between` runs: another device's write lands there.
    static void AfterReads(int reads, const std::function<void()>& between) {
        auto app = CloudApp::DefaultInstance();
        auto deadline = Clock::now() + std::chrono::seconds(60);
        for (int answered = 0; answered < reads && Clock::now() < deadline;) {
            if (app->PendingOperations() > 0) {
                app->ReleaseOperations();
                app->WaitUntilIdle();
                app->HoldOperations();
                ++answered;
            } else {
                Platform::Loop::Step(0);
            }
        }
        between();
        app->ReleaseOperations();
    }
    // Until the writes held back by the client are `count` and nothing else is under way.
    static void UntilHeld(std::size_t count) {
        auto app = CloudApp::DefaultInstance();
        auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline &&
               !(app->View()->HeldCount() >= count && app->PendingOperations() == app->View()->HeldCount())) {
            app->WaitUntilIdle();
            Platform::Loop::Step(0);
        }
        ASSERT_GE(app->View()->HeldCount(), count) << "the writes never went out";
    }

    // Another device of the player changes one field of a document, straight on the server.
    static void OtherDeviceSets(const std::string& userId, const std::string& path, const char* field,
                                std::int32_t value) {
        Platform::Cloud::ServerOperator server(CloudApp::DefaultInstance()->Server());
        auto document = server.Get(path, userId);
        ASSERT_TRUE(document.has_value()) << path;
        document->fields[field] = Platform::Cloud::Value(value);
        server.Commit({{path, document->fields, Platform::Cloud::SetOptions::Overwrite}}, userId);
    }
    static std::string DayPath(const std::string& userId, unsigned day) {
        return "vesk_users/" + userId + "/daily_challenges_results/2026-1-" + std::to_string(day);
    }
    static std::string MonthPath(const std::string& userId) {
        return "vesk_users/" + userId + "/daily_challenges_summary/2026-1";
    }
    std::optional<DR::RemoteDcDayResult> CloudDay(const std::string& userId, unsigned day) {
        return Run(stack->dc.remote->GetRemoteDcDayResultsRepositoryProvider()->Provide()->GetRemoteDcDayResult(
            userId, DayKey(2026, 1, day)));
    }
    static CloudState Cloud(const std::string& userId) { return CloudState::Read(CloudApp::DefaultInstance(), userId); }
    // The next sync: every push the device has, each awaited.
    void PushEverything(const std::string& userId) {
        VK::Domain::UserIdArgument argument(userId);
        Run(stack->dc.domain->GetPushDcDaysResultsUseCaseProvider()->Provide()->Execute(argument));
        Run(stack->dc.domain->GetPushDcGameSavesUseCaseProvider()->Provide()->Execute(argument));
        Run(stack->dc.domain->GetPushDcMonthsSummariesUseCaseProvider()->Provide()->Execute(argument));
        Run(stack->InventoryPush()->Execute(argument));
    }

    std::unique_ptr<SyncStack> stack;
    TestSupport::LogCapture log;
};

// The last two pours of a day: the one before saves 50, the last 100, and the last one's pushes
// start before the first's cloud writes have ended. The cloud ends at 100 with the last board.
TEST_F(PushesAsPlayedTest, TheLastPourOfADayWinsOverThePourBeforeWhoseWriteWasStillOnItsWay) {
    int n = 0;
    for (double latency : {0.0, 0.1}) {
        SCOPED_TRACE(latency == 0 ? "no latency" : "100 ms per request");
        ++n;
        TestSupport::VeskInstallation device(temp / ("device" + std::to_string(n)), "abcd000" + std::to_string(n));
        auto userId = Begin(device);
        CloudApp::DefaultInstance()->SetLatency(latency);
        Save(10, 50, "pour before the last");
        Save(10, 100, "the last pour");
        SettleAll();

        auto day = CloudDay(userId, 10);
        ASSERT_TRUE(day.has_value());
        EXPECT_EQ(day->DcDayResult().Progress(), 100);
        EXPECT_EQ(day->DcGameSave().Data(), "the last pour");
        auto row = stack->dc.local->GetLocalDcDaysResultsRepositoryProvider()->Provide()->GetLocalDcDayResult(
            userId, DayKey(2026, 1, 10));
        EXPECT_EQ(row->DcDayResult().Progress(), 100);
        EXPECT_EQ(Cloud(userId).months["2026-1"], 1);
        stack.reset();
        device.databaseCore.reset();
        device.cloudCore.reset();
    }
}

// The device plays offline, its reads answered from the client's cache, while another device
// completes the day and raises the month; once the device is back online and what it held goes
// out, the cloud's day and month have not gone down, nor after the next sync.
TEST_F(PushesAsPlayedTest, ADeviceThatPlayedOfflineFromItsCacheNeverLowersTheCloudsDayOrMonth) {
    auto userId = Begin(first);
    auto app = CloudApp::DefaultInstance();
    app->KeepCache(true);
    for (unsigned day = 1; day <= 4; ++day) Save(day, 100, "done");
    Save(5, 60, "halfway");
    SettleAll();
    ASSERT_EQ(Cloud(userId).months["2026-1"], 4);
    ASSERT_EQ(Cloud(userId).days["2026-1-5"], 60);

    // The client keeps to itself: reads from its cache, writes held until the network is back.
    app->ServeFromCache(true);
    app->HoldWrites();
    Save(5, 70, "further, offline");
    for (int i = 0; i < 20; ++i) {
        app->WaitUntilIdle();
        Platform::Loop::Step(0);
    }

    OtherDeviceSets(userId, DayPath(userId, 5), "progress", 100);
    OtherDeviceSets(userId, MonthPath(userId), "days_completed", 5);

    app->ServeFromCache(false);
    app->ReleaseWrites();
    SettleAll();
    EXPECT_EQ(Cloud(userId).days["2026-1-5"], 100);
    EXPECT_GE(Cloud(userId).months["2026-1"], 5);

    PushEverything(userId);
    EXPECT_EQ(Cloud(userId).days["2026-1-5"], 100);
    EXPECT_EQ(Cloud(userId).months["2026-1"], 5);
}

// Another device's write reaches the server after this device's push has read the cloud and
// before its write: the amount and the month's count the other device raised stay.
TEST_F(PushesAsPlayedTest, AnotherDevicesWriteBetweenAPushsReadAndItsWriteNeverLowersAnAmountOrAMonth) {
    auto userId = Begin(first);
    auto app = CloudApp::DefaultInstance();
    for (unsigned day = 1; day <= 4; ++day) Save(day, 100, "done");
    Grant(userId, 5);
    Run(stack->InventoryPush()->Execute(VK::Domain::UserIdArgument(userId)));
    SettleAll();
    ASSERT_EQ(Cloud(userId).months["2026-1"], 4);
    ASSERT_EQ(Cloud(userId).inventory[kItem], 5);

    {
        SCOPED_TRACE("an inventory amount");
        Grant(userId, 7);
        app->HoldOperations();
        auto useCase = stack->InventoryPush();
        auto push = useCase->Execute(VK::Domain::UserIdArgument(userId));
        AfterReads(1, [&] {
            OtherDeviceSets(userId, "vesk_users/" + userId + "/inventory/" + kItem, "amount", 10);
        });
        EXPECT_EQ(Run(push), 0);
        SettleAll();
        EXPECT_EQ(Cloud(userId).inventory[kItem], 10);
        auto row = stack->Inventory()->GetLocalInventoryItems(userId).at(0);
        EXPECT_EQ(row.InventoryItem().Amount(), 10) << "the cloud's greater amount comes back";
        EXPECT_FALSE(row.IsDirty());
        EXPECT_TRUE(stack->InventoryAuthenticator()->IsAuthentic(row));
    }
    {
        SCOPED_TRACE("a month's completed days");
        first.Database()->Execute("UPDATE DAILY_CHALLENGES_MONTHS_RESULTS SET IS_DIRTY = 1;");
        app->HoldOperations();
        auto useCase = stack->dc.domain->GetPushDcMonthsSummariesUseCaseProvider()->Provide();
        auto push = useCase->Execute(VK::Domain::UserIdArgument(userId));
        AfterReads(2, [&] { OtherDeviceSets(userId, MonthPath(userId), "days_completed", 5); });
        EXPECT_EQ(Run(push), 0);
        SettleAll();
        EXPECT_EQ(Cloud(userId).months["2026-1"], 5);
    }
}

// While a push's writes are held back, the rows it sent stay dirty; once the cloud answers, the
// flags of the rows still as sent are cleared, and a row changed meanwhile stays dirty, so its
// newer value goes with the next push.
TEST_F(PushesAsPlayedTest, ARowChangedWhileItsWriteWasOnItsWayStaysDirtyAndItsNewerValueGoesNext) {
    auto userId = Begin(first);
    auto app = CloudApp::DefaultInstance();
    auto days = stack->dc.local->GetLocalDcDaysResultsRepositoryProvider()->Provide();
    auto saves = stack->dc.local->GetLocalDcGameSavesRepositoryProvider()->Provide();
    VK::Domain::UserIdArgument argument(userId);
    // Each push is held by its caller for as long as it runs.
    auto daysPush = stack->dc.domain->GetPushDcDaysResultsUseCaseProvider()->Provide();
    auto savesPush = stack->dc.domain->GetPushDcGameSavesUseCaseProvider()->Provide();
    auto inventoryPush = stack->InventoryPush();
    auto walletsPush = stack->WalletsPush();
    // The day of the saves is completed here, so its saves go without a read of the cloud.
    DcDayResult completed(userId, DayKey(2026, 1, 20), 100, true, 1, 1);
    days->AddOrUpdateLocalDcDaysResults({DL::LocalDcDayResult(completed, DL::LocalDcDayResultAuthenticator().CreateToken(completed), false)});

    struct Case {
        const char* name;
        std::function<void(std::int32_t)> store;  // the value, dirty
        std::function<Platform::Async::Task<std::int32_t>()> push;
        std::function<std::int32_t()> cloud;
        std::function<bool()> dirty;
    };
    const std::vector<Case> cases = {
        {"a day's progress",
         [&](std::int32_t value) {
             DcDayResult day(userId, DayKey(2026, 1, 21), value, false, 1, 1);
             days->AddOrUpdateLocalDcDaysResults({DL::LocalDcDayResult(day, DL::LocalDcDayResultAuthenticator().CreateToken(day), true)});
         },
         [&] { return daysPush->Execute(argument); },
         [&] { return Cloud(userId).days["2026-1-21"]; },
         [&] { return days->GetLocalDcDayResult(userId, DayKey(2026, 1, 21))->IsDirty(); }},
        {"a game save",
         [&](std::int32_t value) {
             DcGameSave save(userId, DayKey(2026, 1, 20), "classic", std::to_string(value), 1, 1);
             saves->AddOrUpdateLocalDcGamesSaves({DL::LocalDcGameSave(save, DL::LocalDcGameSaveAuthenticator().CreateToken(save), true)});
         },
         [&] { return savesPush->Execute(argument); },
         [&] {
             auto day = CloudDay(userId, 20);
             return day ? std::stoi(day->DcGameSave().Data()) : -1;
         },
         [&] { return saves->GetLocalDcGameSave(userId, DayKey(2026, 1, 20))->IsDirty(); }},
        {"an inventory amount", [&](std::int32_t value) { Grant(userId, value); },
         [&] { return inventoryPush->Execute(argument); },
         [&] { return Cloud(userId).inventory[kItem]; },
         [&] { return stack->Inventory()->GetLocalInventoryItems(userId).at(0).IsDirty(); }},
        {"a wallet's balance",
         [&](std::int32_t value) {
             VK::Core::Entities::Wallet coins(userId, "coins", value);
             stack->Wallets()->UpdateLocalWallets({DW::Local::LocalWallet(coins, stack->WalletAuthenticator()->CreateToken(coins), true)});
         },
         [&] { return walletsPush->Execute(argument); },
         [&] { return static_cast<std::int32_t>(Cloud(userId).wallets["coins"]); },
         [&] { return stack->Wallets()->GetLocalWallet(userId, "coins")->IsDirty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.store(30);
        app->HoldWrites();
        auto push = c.push();
        UntilHeld(1);
        EXPECT_TRUE(c.dirty()) << "dirty while the write is on its way";
        c.store(40);
        app->ReleaseWrites();
        EXPECT_EQ(Run(push), 0);
        EXPECT_EQ(c.cloud(), 30);
        EXPECT_TRUE(c.dirty()) << "changed meanwhile: not what was sent";

        EXPECT_EQ(Run(c.push()), 0);
        EXPECT_EQ(c.cloud(), 40);
        EXPECT_FALSE(c.dirty());
    }
}

// The game is killed while the writes of its pushes are on their way, and started again from its
// files: every completed day, its month and the grant reach the cloud with the next sync.
TEST_F(PushesAsPlayedTest, AGameKilledWhileItsWritesWereOnTheirWayLosesNoCompletedDayNorGrant) {
    auto folder = temp / "killed";
    auto marker = folder / "writes-in-flight";
    auto pid = TestSupport::StartChildTest("PushesAsPlayedTest.ChildPlaysUntilKilledWithItsWritesOnTheirWay",
                                           {"TESSALINE_PUSH_CHILD_FOLDER=" + folder.string(),
                                            "TESSALINE_PUSH_CHILD_SERVER=" + (temp / "cloud_server.sqlite").string()});
    auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(marker) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(marker)) << "the child never had its writes on their way";
    kill(pid, SIGKILL);
    auto status = TestSupport::WaitForChild(pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was killed, not ended";
    std::string player;
    std::ifstream(marker) >> player;

    TestSupport::VeskInstallation device(folder, kChildDevice);
    auto userId = Begin(device);
    ASSERT_EQ(userId, player) << "the same account, kept in the installation's files";
    EXPECT_TRUE(Cloud(userId).days.empty()) << "nothing had reached the cloud";
    PushEverything(userId);
    auto cloud = Cloud(userId);
    EXPECT_EQ(cloud.days, (std::map<std::string, std::int32_t>{{"2026-1-1", 100}, {"2026-1-2", 100}, {"2026-1-3", 100}}));
    EXPECT_EQ(cloud.months["2026-1"], 3);
    EXPECT_EQ(cloud.inventory[kItem], 3);
    stack.reset();
    device.databaseCore.reset();
    device.cloudCore.reset();
}

// The child of the test above: plays, holds its writes back and waits to be killed.
TEST_F(PushesAsPlayedTest, ChildPlaysUntilKilledWithItsWritesOnTheirWay) {
    const char* folder = std::getenv("TESSALINE_PUSH_CHILD_FOLDER");
    const char* server = std::getenv("TESSALINE_PUSH_CHILD_SERVER");
    if (!folder || !server) GTEST_SKIP() << "started by the kill test only";
    ::setenv(CloudApp::ServerFileVariable, server, 1);
    TestSupport::VeskInstallation device(folder, kChildDevice);
    auto userId = Begin(device);
    CloudApp::DefaultInstance()->HoldWrites();
    for (unsigned day = 1; day <= 3; ++day) Save(day, 100, "done");
    Grant(userId, 3);
    auto inventoryPush = stack->InventoryPush();
    inventoryPush->Execute(VK::Domain::UserIdArgument(userId)).Forget();
    UntilHeld(4);
    {
        std::ofstream out(std::filesystem::path(folder) / "writes-in-flight.tmp");
        out << userId;
    }
    std::filesystem::rename(std::filesystem::path(folder) / "writes-in-flight.tmp",
                            std::filesystem::path(folder) / "writes-in-flight");
    for (;;) pause();
}

}  // namespace
}  // namespace SyncTests
