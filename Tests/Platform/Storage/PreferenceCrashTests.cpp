// The preference file across a kill of the process: the test runs itself again as a child
// (the test named in kChild), which writes and is killed; the parent reads what is left.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/Application.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/TempDir.h"

namespace {

using Platform::Storage::PreferenceStore;
namespace fs = std::filesystem;

constexpr const char* kChild = "PreferenceCrashChild.WritesUntilKilled";

pid_t StartChild(const std::string& mode, const fs::path& file) {
    return TestSupport::StartChildTest(kChild, {"TESSALINE_CRASH_CHILD=" + mode, "TESSALINE_CRASH_FILE=" + file.string()});
}

TEST(PreferenceCrashTest, AValueSavedBeforeThePauseSurvivesAKillRightAfterIt) {
    TestSupport::TempDir dir;
    const auto file = dir / "prefs.json";
    const int status = TestSupport::WaitForChild(StartChild("pause", file));
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was killed, not ended";
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("coins"), 1234);
}

TEST(PreferenceCrashTest, AKillAtAnyMomentLeavesTheOldFileOrTheNewOneNeverABrokenOne) {
    std::mt19937 random(20260115);
    for (int round = 0; round < 6; ++round) {
        TestSupport::TempDir dir;
        const auto file = dir / "prefs.json";
        const pid_t pid = StartChild("burst", file);
        // Wait until the child has written at least once (a busy machine starts it late), then
        // kill it at a random moment.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
        kill(pid, SIGKILL);
        TestSupport::WaitForChild(pid);
        ASSERT_TRUE(fs::exists(file)) << "round " << round;
        const auto text = Platform::Storage::ReadFile(file);
        ASSERT_TRUE(text.has_value());
        PreferenceStore store(file);
        EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt")) << "round " << round << ": " << *text;
        EXPECT_GE(store.GetInt("count"), 1) << "round " << round;
        // Each save holds a count and its twin: a file from one save holds both alike.
        EXPECT_EQ(store.GetString("twin"), std::to_string(store.GetInt("count"))) << "round " << round;
    }
}

// The child: runs only when started by the tests above.
TEST(PreferenceCrashChild, WritesUntilKilled) {
    const char* mode = std::getenv("TESSALINE_CRASH_CHILD");
    const char* file = std::getenv("TESSALINE_CRASH_FILE");
    if (!mode || !file) GTEST_SKIP() << "started by the crash tests only";
    if (std::string(mode) == "pause") {
        // The game's own store, in the data folder; the system pauses a game before it may kill it.
        Platform::Storage::DataFolder::SetPath(fs::path(file).parent_path());
        auto& game = PreferenceStore::Instance();
        game.SetInt("coins", 1234);
        game.Save();
        Platform::Application::SetPaused(true);
        raise(SIGKILL);
    }
    PreferenceStore store{fs::path(file)};
    // A long text makes each write take a while, so kills land inside writes too.
    store.SetString("padding", std::string(200000, 'x'));
    for (int count = 1;; ++count) {
        store.SetInt("count", count);
        store.SetString("twin", std::to_string(count));
        store.Save();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace
