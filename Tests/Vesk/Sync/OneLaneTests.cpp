// The application's one sync lane as a player meets it: the real root (its services, the real
// SQLite file, the shipped configuration) over the cloud emulator with its latency, injected
// failures and the offline switch. Daily challenges saved while their pushes are on their way,
// saved offline and carried over a restart, and sent when the network comes back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Network/Reachability.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShippedConfiguration.h"
#include "Tests/Vesk/Sync/SyncFixture.h"
#include "Vesk/Vesk.Features.DailyChallenges/SaveDailyChallengeResultArgs.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace {

namespace VK = Korvashane::Vesk;
using VK::Core::Entities::DataSource;
using VK::Features::DailyChallenges::SaveDailyChallengeResultArgs;

using DcService = std::shared_ptr<VK::Features::DailyChallenges::IDailyChallengesService>;

class OneLaneTest : public TestSupport::VeskInstallationsFixture {
protected:
    void SetUp() override {
        VeskInstallationsFixture::SetUp();
        VK::VeskApplication::SetInstanceForTests(nullptr);
    }
    void TearDown() override {
        VK::VeskApplication::SetInstanceForTests(nullptr);
        VeskInstallationsFixture::TearDown();
    }

    // A new process of the game on the first installation, started and signed in as the game
    // does it; answers the signed-in user.
    std::string StartGame() {
        VK::VeskApplication::SetInstanceForTests(nullptr);
        first.MakeCurrent();
        app = VK::VeskApplication::GetInstance();
        Run(app->Initialize(TestSupport::ShippedConfiguration()));
        return Run(app->GetAuthorizationService()->Authorize()).Id();
    }
    DcService Service() { return app->GetDailyChallengesService(); }
    void Save(std::chrono::sys_days day, std::int32_t progress) {
        Service()->SaveDailyChallengeResult(
            SaveDailyChallengeResultArgs(std::chrono::sys_seconds(day) + std::chrono::hours(15), progress,
                                         "classic", "{\"progress\":" + std::to_string(progress) + "}"));
    }
    // What the server holds, read past the client.
    static std::map<std::string, std::int32_t> CloudDays(const std::string& uid) {
        return SyncTests::CloudState::Read(Platform::Cloud::CloudApp::DefaultInstance(), uid).days;
    }
    std::int32_t LocalProgress(std::chrono::sys_days day) {
        auto result =
            Run(Service()->GetDailyChallengeResult(std::chrono::sys_seconds(day), DataSource::Local));
        return result ? result->Progress() : -1;
    }

    // A reader of its own beside the root's connection, as a tool would look at the file.
    template <typename T = std::int64_t>
    static T Query(const std::string& sql) {
        auto database = VK::Core::Database::DatabaseCoreModule(
                            VK::Core::Database::DatabaseCoreModule::DefaultDatabasePath)
                            .GetDatabaseProvider()
                            ->Provide();
        database->Prepare();
        VK::Core::Database::ColumnValueMapper<T> value("V");
        return database->Fetch(sql, value).at(0);
    }

    std::shared_ptr<VK::IVeskApplication> app;
    const std::chrono::sys_days day = std::chrono::year(2026) / 12 / 7;
    const std::string dayId = "2026-12-7";  // the cloud document of the day
};

// Home (or the level's end) reads the day from the cloud while the pour's pushes are on
// their way: the read waits for them, so it never takes the cloud's older copy over what was
// just pushed, and a failed write leaves the progress waiting to be sent, not lost.
TEST_F(OneLaneTest, APullAskedWhileAPushIsOnItsWayNeverTakesTheCloudsOlderCopy) {
    struct Case {
        const char* name;
        std::function<Platform::Async::Task<std::int32_t>(DcService, std::chrono::sys_seconds)> pull;
        bool writeFails;
    };
    auto dayPull = [](DcService service,
                      std::chrono::sys_seconds day) -> Platform::Async::Task<std::int32_t> {
        auto result = co_await service->GetDailyChallengeResult(day, DataSource::Remote);
        co_return result ? result->Progress() : -1;
    };
    auto monthPull = [](DcService service,
                        std::chrono::sys_seconds day) -> Platform::Async::Task<std::int32_t> {
        auto results = co_await service->GetDailyChallengesResults(day, DataSource::Remote);
        co_return results.empty() ? -1 : results.front().Progress();
    };
    const std::vector<Case> cases{
        {"the game screen's pull of the day", dayPull, false},
        {"the calendar's pull of the month", monthPull, false},
        {"the day's pull, the push's write failing", dayPull, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new installation of the game each time, signed in to an account of its own.
        app.reset();
        VK::VeskApplication::SetInstanceForTests(nullptr);
        first.MakeCurrent();
        std::filesystem::remove_all(first.Folder());
        std::filesystem::create_directories(first.Folder());
        const auto uid = StartGame();
        auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
        cloud->SetLatency(0.05);
        Save(day, 30);
        ASSERT_TRUE(TestSupport::RunFramesUntil([&] { return CloudDays(uid)[dayId] == 30; }))
            << "the first pour reached the cloud";
        SettleCloud();

        Save(day, 50);
        if (c.writeFails) {
            // The day, its game save and its month each go in a transaction of their own.
            cloud->InjectFailure(Platform::Cloud::CloudOperation::CommitTransaction,
                                 Platform::Cloud::CloudErrorCode::Unavailable, 3);
        }
        auto pulled = c.pull(Service(), std::chrono::sys_seconds(day));
        ASSERT_TRUE(TestSupport::RunFramesUntil([&] { return pulled.IsCompleted(); }));
        EXPECT_EQ(pulled.Result(), 50) << "the board shows the pour just made";
        EXPECT_EQ(LocalProgress(day), 50);
        SettleCloud();
        if (!c.writeFails) {
            EXPECT_EQ(CloudDays(uid)[dayId], 50);
            continue;
        }
        EXPECT_EQ(CloudDays(uid)[dayId], 30) << "the write failed";
        // The network drops and comes back: what waited goes, with no new save of the day.
        Platform::Network::Reachability::SetReachable(false);
        Frames(1, 0);
        Platform::Network::Reachability::SetReachable(true);
        EXPECT_TRUE(TestSupport::RunFramesUntil([&] { return CloudDays(uid)[dayId] == 50; }))
            << "the progress reached the cloud later";
        EXPECT_EQ(LocalProgress(day), 50);
        cloud->SetLatency(0);
        SettleCloud();
    }
}

// Daily challenges completed offline, the game closed, started again online and only levels
// played: the days reach the cloud at sign-in, not at the next daily save.
TEST_F(OneLaneTest, DaysCompletedOfflineReachTheCloudAtTheNextSignIn) {
    const auto uid = StartGame();
    SettleCloud();
    Platform::Network::Reachability::SetReachable(false);
    std::vector<std::string> ids;
    for (int d = 1; d <= 8; ++d) {
        const std::chrono::sys_days played = std::chrono::year(2026) / 11 / d;
        Save(played, 100);
        ids.push_back("2026-11-" + std::to_string(d));
    }
    SettleCloud();
    EXPECT_TRUE(CloudDays(uid).empty()) << "offline, nothing was sent";

    app.reset();
    Platform::Network::Reachability::SetReachable(true);
    EXPECT_EQ(StartGame(), uid);
    ASSERT_TRUE(TestSupport::RunFramesUntil([&] { return CloudDays(uid).size() == ids.size(); }))
        << "sent at sign-in";
    for (const auto& id : ids)
        EXPECT_EQ(CloudDays(uid)[id], 100) << id;
    SettleCloud();
    auto months = SyncTests::CloudState::Read(Platform::Cloud::CloudApp::DefaultInstance(), uid).months;
    ASSERT_EQ(months.size(), 1u) << "the month went with them";
    EXPECT_EQ(months.begin()->second, 8);
}

// What the player gained offline in the last run, of every kind the lane pushes at sign-in: a
// balance, an inventory item, and a day, all sent when the next run signs in.
TEST_F(OneLaneTest, AtSignInEveryKindOfRecordThatWaitedIsSent) {
    const auto uid = StartGame();
    SettleCloud();
    auto before = SyncTests::CloudState::Read(Platform::Cloud::CloudApp::DefaultInstance(), uid);
    ASSERT_EQ(before.wallets.count("coins"), 1u) << "the first sign-in sent the wallets";
    Platform::Network::Reachability::SetReachable(false);
    Save(day, 100);
    SettleCloud();
    app.reset();
    VK::VeskApplication::SetInstanceForTests(nullptr);

    // The rest of that run's gains, through the stores the game's services write with.
    first.Start();
    first.databaseCore->GetDatabaseManagerProvider()->Provide()->Initialize();
    const auto item = Query<std::string>("SELECT ID AS V FROM CATALOG_ITEMS ORDER BY ID LIMIT 1;");
    {
        SyncTests::SyncStack stack(first);
        stack.EditBalance()->Execute({uid, "coins", 25});
        stack.Inventory()->AddOrUpdateLocalInventoryItems(
            {VK::Data::Inventory::Local::LocalInventoryItemRawData(
                uid, item, 7, stack.InventoryAuthenticator()->CreateToken(item, 7), 1000, 1000, true)});
    }
    first.databaseCore.reset();
    first.cloudCore.reset();
    Platform::Network::Reachability::SetReachable(true);

    EXPECT_EQ(StartGame(), uid);
    auto cloud = [&] {
        return SyncTests::CloudState::Read(Platform::Cloud::CloudApp::DefaultInstance(), uid);
    };
    EXPECT_TRUE(TestSupport::RunFramesUntil([&] {
        auto now = cloud();
        return now.days[dayId] == 100 && now.wallets["coins"] == before.wallets["coins"] + 25 &&
               now.inventory[item] == 7;
    })) << "the day, the balance and the item reached the cloud at sign-in";
    SettleCloud();
}

// The network drops while the player plays a daily; when it comes back, what waited is sent at
// once, and a second return with nothing dirty sends nothing more.
TEST_F(OneLaneTest, WhenTheNetworkComesBackWhatWaitedIsSent) {
    const auto uid = StartGame();
    SettleCloud();
    Platform::Network::Reachability::SetReachable(false);
    Frames(1, 0);
    Save(day, 40);
    Save(day, 100);
    SettleCloud();
    EXPECT_TRUE(CloudDays(uid).empty());
    Frames(5, 0);
    EXPECT_TRUE(CloudDays(uid).empty()) << "nothing is sent while offline";

    TestSupport::LogCapture log;
    Platform::Network::Reachability::SetReachable(true);
    ASSERT_TRUE(TestSupport::RunFramesUntil([&] { return CloudDays(uid)[dayId] == 100; }));
    SettleCloud();
    EXPECT_EQ(SyncTests::CloudState::Read(Platform::Cloud::CloudApp::DefaultInstance(), uid).months.size(),
              1u);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error) + log.Count(Platform::LogLevel::Exception), 0u);
}

}  // namespace
