// The real game, headless, on a data folder whose files have been replaced by things that are
// not files of the game: a FIFO, a folder, a huge file. Each run must end by itself, cleanly
// (the tests run sanitized, so a use after free at exit shows), and say what it refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Tests/Support/TempDir.h"

extern char** environ;

namespace HostileInputTests {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    bool ended = false;  // by itself, before the deadline
    int status = 0;
    std::string output;  // stdout and stderr together

    bool Clean() const { return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    std::size_t Count(const std::string& fragment) const {
        std::size_t n = 0;
        for (auto at = output.find(fragment); at != std::string::npos; at = output.find(fragment, at + 1)) ++n;
        return n;
    }
};

// Generous: a sanitized game on a machine with every core busy. A run that needs it has hung.
constexpr auto kDeadline = std::chrono::seconds(180);

GameRun RunGame(const fs::path& dataDir, const fs::path& outputFile, int frames = 40) {
    std::vector<std::string> env = {"DISPLAY=", "WAYLAND_DISPLAY=", std::string("TESSALINE_ASSETS=") + TESSALINE_ASSETS_DIR};
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
            entry.rfind("TESSALINE_ASSETS=", 0) != 0 && entry.rfind("TESSALINE_DATA_DIR=", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {TESSALINE_EXECUTABLE, "--headless",          "--frames",
                                     std::to_string(frames), "--fixed-dt",      "0.05",
                                     "--data-dir",        dataDir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TESSALINE_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    GameRun run;
    if (spawned != 0) {
        ADD_FAILURE() << "could not start " << TESSALINE_EXECUTABLE;
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    for (;;) {
        const pid_t done = ::waitpid(pid, &run.status, WNOHANG);
        if (done == pid) {
            run.ended = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &run.status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::ifstream in(outputFile, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

void MakeFifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

void MakeSparse(const fs::path& path, std::uintmax_t size) {
    { std::ofstream(path) << R"({"country": "DE", "padding": ")"; }
    fs::resize_file(path, size);
}

struct HostileFolder {
    const char* name;
    std::function<void(const fs::path& data)> prepare;
    std::function<void(const GameRun& run, const fs::path& data)> check;
};

TEST(HostileDataFolderRun, EachRunEndsByItselfCleanlyAndSaysWhatItRefused) {
    const std::vector<HostileFolder> cases = {
        {"the analytics file is a FIFO: the writer never waits on it and the exit stops every thread first",
         [](const fs::path& data) { MakeFifo(data / "analytics.jsonl"); },
         [](const GameRun& run, const fs::path& data) {
             EXPECT_TRUE(fs::is_fifo(data / "analytics.jsonl"));
             EXPECT_EQ(run.Count("Analytics events could not be appended"), 1u);
         }},
        {"the log file is a FIFO: the start goes on without it",
         [](const fs::path& data) { MakeFifo(data / "tessaline.log"); },
         [](const GameRun& run, const fs::path&) {
             EXPECT_EQ(run.Count("cannot open the log file"), 1u);
             EXPECT_NE(run.output.find("not a regular file"), std::string::npos);
         }},
        {"the lock file is a folder: it is set aside and the guard holds",
         [](const fs::path& data) {
             fs::create_directories(data / "tessaline.lock" / "inside");
         },
         [](const GameRun& run, const fs::path& data) {
             EXPECT_TRUE(fs::is_regular_file(data / "tessaline.lock"));
             EXPECT_TRUE(fs::is_directory(data / "tessaline.lock.corrupt" / "inside"));
             EXPECT_EQ(run.Count("tessaline.lock.corrupt"), 1u);
         }},
        {"the ads settings are 64 MB: refused by their size, with one warning",
         [](const fs::path& data) { MakeSparse(data / "ads-settings.json", 64u << 20); },
         [](const GameRun& run, const fs::path&) { EXPECT_EQ(run.Count("ads-settings.json"), 1u) << run.output; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        const auto data = dir / "data";
        fs::create_directories(data);
        c.prepare(data);
        const auto run = RunGame(data, dir / "output.txt");
        EXPECT_TRUE(run.ended) << "the game did not end within the deadline\n" << run.output;
        EXPECT_TRUE(run.Clean()) << "status " << run.status << "\n" << run.output;
        for (const char* fault : {"AddressSanitizer", "runtime error", "pure virtual", "LeakSanitizer"})
            EXPECT_EQ(run.output.find(fault), std::string::npos) << run.output;
        c.check(run, data);
    }
}

}  // namespace
}  // namespace HostileInputTests
