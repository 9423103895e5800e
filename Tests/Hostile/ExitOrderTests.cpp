// The end of a run with every kind of thread of ours busy: the notification delivery calling
// back, an SDK worker that keeps posting, the analytics writer facing a FIFO, the cloud
// emulator's worker with requests queued, the database's log being copied back. The end stops
// them all before the statics they read are destroyed, so the process ends by itself and the
// sanitizers find nothing. Each runs in a child process: a run ends once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Ads/SdkWorker.h"
#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/DocumentReference.h"
#include "Platform/Core/Shutdown.h"
#include "Platform/Core/Time.h"
#include "Platform/Notifications/NotificationCenter.h"
#include "Platform/Storage/DataFolder.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Vesk/Database/DatabaseFixture.h"

namespace HostileInputTests {
namespace {

using Platform::Analytics::AnalyticsRecorder;
using Platform::Notifications::NotificationCenter;

// Waits for the child to end by itself; one still there after a generous deadline (a
// sanitized process on a busy machine) has hung, and is killed.
void ExpectEndsByItselfCleanly(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int status = 0;
    bool ended = false;
    while (!(ended = ::waitpid(child, &status, WNOHANG) == child) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    EXPECT_TRUE(ended) << "the process did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(ExitOrder, TheEndStopsEveryThreadBeforeTheStaticsGoAndTheProcessEndsByItself) {
    TestSupport::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / AnalyticsRecorder::FileName).c_str(), 0644), 0);
    ExpectEndsByItselfCleanly(
        TestSupport::StartChildTest("ExitOrderChild.RunsBusyThreadsAndEnds", {"TESSALINE_EXIT_DIR=" + dir.Path().string()}));
}

TEST(ExitOrder, TheEndStopsTheCloudWorkerAndTheLogCopierBeforeTheGameAndTheDatabaseGo) {
    TestSupport::TempDir dir;
    ExpectEndsByItselfCleanly(TestSupport::StartChildTest("ExitOrderChild.EndsWithCloudRequestsQueuedAndTheLogCopied",
                                                          {"TESSALINE_EXIT_CLOUD_DIR=" + dir.Path().string()}));
}

TEST(ExitOrderChild, RunsBusyThreadsAndEnds) {
    const char* folder = std::getenv("TESSALINE_EXIT_DIR");
    if (!folder) GTEST_SKIP() << "started by the exit order test only";
    Platform::Storage::DataFolder::SetPath(folder);

    auto center = NotificationCenter::Instance();
    Platform::Notifications::DeviceNotificationChannel channel;
    channel.Id = "reminders";
    channel.Name = "Reminders";
    center->RegisterChannel(channel);
    std::atomic<int> delivered{0};
    center->AddReceivedListener([&](const Platform::Notifications::DeliveredNotification& d) {
        AnalyticsRecorder::Instance().Record({"cloud_analytics", "delivered " + d.Notification.Title, {}});
        ++delivered;
    });

    static Platform::Ads::SdkWorker worker("exit order test");
    static std::atomic<long> posts{0};
    static std::function<void()> again = [] {
        Platform::Time::UtcNow();
        AnalyticsRecorder::Instance().Record({"social", "post", {}});
        ++posts;
        worker.Post(again);
    };
    worker.Post(again);

    Platform::Notifications::DeviceNotification due;
    due.Title = "now";
    due.FireTime = Platform::Time::LocalNow();
    center->SendNotification(due, "reminders");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((delivered.load() == 0 || posts.load() < 100) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(delivered.load(), 0);

    Platform::Shutdown::Run();
    // Nothing of ours runs any more: what the worker posts now is dropped.
    const long stopped = posts.load();
    worker.Post(again);
    worker.WaitIdle();
    EXPECT_EQ(posts.load(), stopped);
    // Events recorded now stay in memory only.
    AnalyticsRecorder::Instance().Record({"social", "after the end", {}});
    AnalyticsRecorder::Instance().Flush();
}

std::size_t ThreadsOfThisProcess() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

// As in the game: the process's cloud and its database are made before the state of the game
// that waits on them, so the exit handlers destroy that state first.
TEST(ExitOrderChild, EndsWithCloudRequestsQueuedAndTheLogCopied) {
    const char* folder = std::getenv("TESSALINE_EXIT_CLOUD_DIR");
    if (!folder) GTEST_SKIP() << "started by the exit order test only";
    using namespace VeskDatabaseTests;
    const std::filesystem::path data(folder);
    const auto threadsBefore = ThreadsOfThisProcess();

    static std::shared_ptr<Platform::Cloud::CloudApp> cloud = [&] {
        Platform::Cloud::CloudAppOptions options;
        options.serverFile = data / "server.sqlite";
        options.deviceFolder = data / "device";
        return Platform::Cloud::CloudApp::Create(options);
    }();
    static std::shared_ptr<SqlDatabase> database = std::make_shared<SqlDatabase>(
        Korvashane::Vesk::SQLite::SQLiteDatabaseFile{"VeskSqlDatabase", ShippedSeed()}, data);
    struct Game {
        std::vector<std::string> answers;
    };
    static Game game;
    game.answers.reserve(256);  // on the heap from the start: an answer after it is gone shows

    // The log grows past the copying point until its thread has copied it back once, and a
    // burst more asks for the next copy.
    database->Prepare();
    database->Execute("CREATE TABLE ROWS(ID INTEGER PRIMARY KEY, BODY TEXT NOT NULL);");
    ASSERT_NE(database->Checkpointer(), nullptr);
    const std::string body(3000, 'b');
    int id = 0;
    auto burst = [&] {
        for (int i = 0; i < 200; ++i) database->Execute("INSERT INTO ROWS(ID, BODY) VALUES(?, ?);", ++id, body);
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (database->Checkpointer()->Checkpoints() == 0 && std::chrono::steady_clock::now() < deadline) burst();
    ASSERT_GT(database->Checkpointer()->Checkpoints(), 0);
    burst();

    // Requests queued behind a latency, a write the client holds back and a read a silent
    // server keeps; each answer reaches the game's state.
    std::vector<Platform::Async::Task<>> requests;
    auto answered = [](Platform::Async::detail::TaskStateBase& state) {
        game.answers.push_back(state.Status() == Platform::Async::TaskStatus::Canceled ? "cancelled" : "answered");
    };
    cloud->SetLatency(0.05);
    for (int i = 0; i < 100; ++i) {
        requests.push_back(cloud->CheckAndFixDependencies());
        requests.push_back(cloud->Documents().Document("exit/" + std::to_string(i)).Set({{"n", std::int64_t{i}}}));
    }
    cloud->HoldWrites();
    requests.push_back(cloud->Documents().Document("exit/held").Set({{"n", std::int64_t{-1}}}));
    cloud->SetServerSilent(true);
    requests.push_back(cloud->Documents().Document("exit/kept").Get());
    for (auto& request : requests) request.SharedState()->OnCompleted(answered);
    while (cloud->PendingOperations() == requests.size() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_LT(cloud->PendingOperations(), requests.size()) << "the worker has taken the first request";

    Platform::Shutdown::Run();
    // Whatever was not answered was cancelled, here, while the game's state is whole; the
    // worker and the log's copier are gone.
    EXPECT_EQ(cloud->PendingOperations(), 0u);
    for (const auto& request : requests) EXPECT_TRUE(request.IsCompleted());
    EXPECT_GT(game.answers.size(), 0u);
    while (ThreadsOfThisProcess() > threadsBefore && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
    // After the end a request is cancelled at once and a commit asks for no copy.
    auto late = cloud->CheckAndFixDependencies();
    EXPECT_TRUE(late.IsCanceled());
    burst();
    EXPECT_FALSE(database->Checkpointer()->IsBusy());
}

}  // namespace
}  // namespace HostileInputTests
