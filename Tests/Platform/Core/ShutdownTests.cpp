#include <gtest/gtest.h>

#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/Shutdown.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/ChildProcess.h"

using namespace Platform;

namespace {

// The end of a run happens once a process: each case runs in a child of its own.
void RunInChild(const std::string& test) {
    const pid_t child = TestSupport::StartChildTest("ShutdownChild." + test, {"TESSALINE_SHUTDOWN_CHILD=1"});
    const int status = TestSupport::WaitForChild(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test << ": status " << status;
}

bool InChild() { return std::getenv("TESSALINE_SHUTDOWN_CHILD") != nullptr; }

}  // namespace

TEST(Shutdown, StopsRunByStageLatestFirstAndOnce) { RunInChild("StopsRunByStageLatestFirstAndOnce"); }
TEST(Shutdown, AThreadStoppedAtTheEndReadsTheClockUntilThenAndTheStaticsOutliveIt) {
    RunInChild("AThreadStoppedAtTheEndReadsTheClockUntilThen");
}

TEST(ShutdownChild, StopsRunByStageLatestFirstAndOnce) {
    if (!InChild()) GTEST_SKIP() << "started by the shutdown tests only";
    std::vector<std::string> order;
    auto writerA = Shutdown::Add(Shutdown::Stage::Writers, [&] { order.push_back("writer A"); });
    auto callbackB = Shutdown::Add(Shutdown::Stage::Callbacks, [&] { order.push_back("callback B"); });
    auto gone = Shutdown::Add(Shutdown::Stage::Callbacks, [&] { order.push_back("disconnected"); });
    auto callbackC = Shutdown::Add(Shutdown::Stage::Callbacks, [&] { order.push_back("callback C"); });
    auto writerD = Shutdown::Add(Shutdown::Stage::Writers, [&] { order.push_back("writer D"); });
    gone.Disconnect();
    EXPECT_FALSE(Shutdown::HasRun());
    Shutdown::Run();
    EXPECT_TRUE(Shutdown::HasRun());
    EXPECT_EQ(order, (std::vector<std::string>{"callback C", "callback B", "writer D", "writer A"}));
    auto late = Shutdown::Add(Shutdown::Stage::Callbacks, [&] { order.push_back("late"); });
    EXPECT_FALSE(late.IsConnected());
    Shutdown::Run();
    EXPECT_EQ(order.size(), 4u);
    writerA.Disconnect();  // after its stop ran: nothing happens
}

// A thread like the notification delivery: it reads the clock a few times a second until its
// owner stops it. Stopped at the end, it is gone before the exit handlers run.
TEST(ShutdownChild, AThreadStoppedAtTheEndReadsTheClockUntilThen) {
    if (!InChild()) GTEST_SKIP() << "started by the shutdown tests only";
    static std::atomic<bool> stop{false};
    static std::atomic<long> reads{0};
    static std::thread reader([] {
        while (!stop.load()) {
            Time::UtcNow();
            ++reads;
            std::this_thread::yield();
        }
    });
    static auto connection = Shutdown::Add(Shutdown::Stage::Callbacks, [] {
        stop = true;
        reader.join();
    });
    while (reads.load() < 100) std::this_thread::yield();
    Shutdown::Run();
    EXPECT_FALSE(reader.joinable());
}
