// The end of a run with every kind of thread of ours busy: the notification delivery calling
// back, an SDK worker that keeps posting, the analytics writer facing a FIFO. The end stops
// them all before the statics they read are destroyed, so the process ends by itself and the
// sanitizers find nothing. It runs in a child process: a run ends once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "Platform/Ads/SdkWorker.h"
#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Core/Shutdown.h"
#include "Platform/Core/Time.h"
#include "Platform/Notifications/NotificationCenter.h"
#include "Platform/Storage/DataFolder.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/TempDir.h"

namespace HostileInputTests {
namespace {

using Platform::Analytics::AnalyticsRecorder;
using Platform::Notifications::NotificationCenter;

TEST(ExitOrder, TheEndStopsEveryThreadBeforeTheStaticsGoAndTheProcessEndsByItself) {
    TestSupport::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / AnalyticsRecorder::FileName).c_str(), 0644), 0);
    const pid_t child = TestSupport::StartChildTest("ExitOrderChild.*", {"TESSALINE_EXIT_DIR=" + dir.Path().string()});
    // Generous: a sanitized process on a busy machine. A child still there after it has hung.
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

}  // namespace
}  // namespace HostileInputTests
