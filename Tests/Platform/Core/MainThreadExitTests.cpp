// A thread that hands work to the main thread while the exit handlers run, as the cloud
// emulator's worker does when a test ends without the end of the run: its posts must land in a
// queue that is still whole. The run ends once a process, so it runs in a child.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "Platform/Core/MainThread.h"
#include "Tests/Support/ChildProcess.h"

namespace {

std::atomic<bool> s_armed{false};
std::atomic<long> s_posts{0};

// Made before main, so the exit handlers destroy it after every static made during the run,
// the main thread's queue among them; there it lets the thread post a few times more.
struct PostsAfterTheQueue {
    ~PostsAfterTheQueue() {
        if (!s_armed.load()) return;
        const long seen = s_posts.load();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (s_posts.load() < seen + 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
} s_postsAfterTheQueue;

}  // namespace

TEST(MainThreadExit, WorkPostedWhileTheProcessEndsLandsInAWholeQueue) {
    const pid_t child = TestSupport::StartChildTest("MainThreadExitChild.PostsUntilTheProcessIsGone",
                                                    {"TESSALINE_MAIN_THREAD_EXIT_CHILD=1"});
    const int status = TestSupport::WaitForChild(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(MainThreadExitChild, PostsUntilTheProcessIsGone) {
    if (!std::getenv("TESSALINE_MAIN_THREAD_EXIT_CHILD")) GTEST_SKIP() << "started by the exit test only";
    std::thread([] {
        for (;;) {
            Platform::MainThread::Post([] {});
            ++s_posts;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }).detach();
    while (s_posts.load() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    s_armed = true;
}
