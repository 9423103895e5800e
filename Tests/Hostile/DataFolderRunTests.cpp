// The real game, headless, on a data folder whose files have been replaced by things that are
// not files of the game: a FIFO, a folder, a huge file. Each run must end by itself, cleanly
// (the tests run sanitized, so a use after free at exit shows), and say what it refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/InstanceLock.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/TempDir.h"

extern char** environ;

namespace HostileInputTests {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    bool ended = false;  // by itself, before the deadline
    int status = 0;
    long peakKilobytes = 0;  // the game's largest resident size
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

// `asUser`, when given, is the user the game runs as (the test must be root to give one).
GameRun RunGame(const fs::path& dataDir, const fs::path& outputFile, int frames = 40,
                std::optional<uid_t> asUser = std::nullopt) {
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

    GameRun run;
    const int output = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (output < 0 || input < 0) {
        ADD_FAILURE() << "could not open the run's output " << outputFile;
        return run;
    }
    // Only what is safe between fork and exec in a process with threads.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(output, 1);
        ::dup2(output, 2);
        ::dup2(input, 0);
        if (asUser && (::setgid(*asUser) != 0 || ::setuid(*asUser) != 0)) ::_exit(126);
        ::execve(TESSALINE_EXECUTABLE, argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(output);
    ::close(input);
    if (pid < 0) {
        ADD_FAILURE() << "could not start " << TESSALINE_EXECUTABLE;
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    struct rusage usage {};
    for (;;) {
        const pid_t done = ::wait4(pid, &run.status, WNOHANG, &usage);
        if (done == pid) {
            run.ended = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &run.status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    run.peakKilobytes = usage.ru_maxrss;
    std::ifstream in(outputFile, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

void MakeFifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

void MakeSparse(const fs::path& path, std::uintmax_t size) {
    { std::ofstream(path) << R"({"country": "DE", "padding": ")"; }
    fs::resize_file(path, size);
}

// How the file handle child ended.
constexpr int kRefused = 3, kTaken = 4, kTestFailed = 5;

constexpr std::uintmax_t kHuge = std::uintmax_t{2} << 30;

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
        {"every file the game reads is a sparse 2 GiB file: each is refused by its size, unread",
         [](const fs::path& data) {
             for (const char* name : {"prefs.json", "cloud_session.json", "tessaline-settings.json", "ads-settings.json",
                                      "device-notifications.json", "kv-notifications.bin", "device-id"})
                 MakeSparse(data / name, kHuge);
         },
         [](const GameRun& run, const fs::path& data) {
             // A sanitized run takes about half a gigabyte; reading one of the files adds two.
             EXPECT_LT(run.peakKilobytes, static_cast<long>(kHuge * 3 / 4 / 1024)) << "the game read a huge file";
             for (const char* kept : {"prefs.json.corrupt", "cloud_session.json.corrupt"})
                 EXPECT_EQ(fs::file_size(data / kept), kHuge) << kept;
             EXPECT_EQ(fs::file_size(data / "tessaline-settings.json"), kHuge);
             EXPECT_EQ(run.Count("Could not read the preferences file"), 1u) << run.output;
             EXPECT_EQ(run.Count("Cloud auth: could not read the saved session"), 1u) << run.output;
             EXPECT_EQ(run.Count("tessaline-settings.json cannot be read (it is larger than"), 1u) << run.output;
             EXPECT_EQ(run.Count("ads-settings.json is larger than"), 1u) << run.output;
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

// A lock that cannot be taken stops the start with a message and exit status 3. Only something
// that is no file is moved out of the lock's place: a lock file another instance holds stays
// where it is, whatever stopped this start from opening it, so a third start is refused too.
TEST(HostileDataFolderRun, ALockThatCannotBeTakenStopsTheStartAndTheHeldLockStaysInPlace) {
    struct LockCase {
        const char* name;
        // Makes the lock file unusable for the game; answers the user the game runs as.
        std::function<std::optional<uid_t>(const fs::path& dir, const fs::path& data)> prepare;
        const char* says;
    };
    const std::vector<LockCase> cases = {
        {"another instance holds it", [](const fs::path&, const fs::path&) { return std::optional<uid_t>(); },
         "another instance is already running"},
        {"the game's user may not open it",
         [](const fs::path& dir, const fs::path& data) -> std::optional<uid_t> {
             // Root opens any file: the game then runs as a user that may not, in a folder it may
             // change, so moving the lock aside would succeed.
             fs::permissions(data, fs::perms::all);
             if (::geteuid() != 0) {
                 fs::permissions(data / Platform::Storage::InstanceLock::FileName, fs::perms::none);
                 return std::nullopt;
             }
             fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
             return uid_t{65534};
         },
         "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        const auto data = dir / "data";
        fs::create_directories(data);
        auto holder = Platform::Storage::InstanceLock::TryAcquire(data);
        ASSERT_TRUE(holder);
        const auto lock = data / Platform::Storage::InstanceLock::FileName;
        struct stat held {};
        ASSERT_EQ(::stat(lock.c_str(), &held), 0);
        const auto asUser = c.prepare(dir.Path(), data);
        const auto run = RunGame(data, dir / "output.txt", 40, asUser);
        EXPECT_TRUE(run.ended) << run.output;
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 3) << "status " << run.status << "\n" << run.output;
        EXPECT_EQ(run.Count(c.says), 1u) << run.output;
        struct stat now {};
        ASSERT_EQ(::stat(lock.c_str(), &now), 0);
        EXPECT_EQ(now.st_ino, held.st_ino) << "the held lock was moved";
        EXPECT_FALSE(fs::exists(fs::symlink_status(data / "tessaline.lock.corrupt")));
        EXPECT_FALSE(Platform::Storage::InstanceLock::TryAcquire(data)) << "a third start would run unguarded";
    }
}

// With no file handle left the lock cannot be opened: the start stops, the lock stays.
TEST(HostileDataFolderRun, WithNoFileHandleLeftTheLockIsNotTakenAndNotMoved) {
    TestSupport::TempDir dir;
    auto holder = Platform::Storage::InstanceLock::TryAcquire(dir.Path());
    ASSERT_TRUE(holder);
    const auto lock = dir / Platform::Storage::InstanceLock::FileName;
    struct stat held {};
    ASSERT_EQ(::stat(lock.c_str(), &held), 0);
    const int status = TestSupport::WaitForChild(TestSupport::StartChildTest(
        "HostileDataFolderRunChild.TakesTheLockWithNoFileHandleLeft", {"TESSALINE_LOCK_DIR=" + dir.Path().string()}));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kRefused) << "status " << status;
    struct stat now {};
    ASSERT_EQ(::stat(lock.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, held.st_ino) << "the held lock was moved";
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "tessaline.lock.corrupt")));
    EXPECT_FALSE(Platform::Storage::InstanceLock::TryAcquire(dir.Path()));
}

TEST(HostileDataFolderRunChild, TakesTheLockWithNoFileHandleLeft) {
    const char* folder = std::getenv("TESSALINE_LOCK_DIR");
    if (!folder) GTEST_SKIP() << "started by the file handle test only";
    // Every descriptor from the lowest free one on is beyond the limit.
    const int lowest = ::dup(0);
    ::close(lowest);
    struct rlimit usual {};
    ::getrlimit(RLIMIT_NOFILE, &usual);
    struct rlimit none = usual;
    none.rlim_cur = static_cast<rlim_t>(lowest);
    if (::setrlimit(RLIMIT_NOFILE, &none) != 0) std::_Exit(kTestFailed);
    std::exception_ptr failure;
    bool taken = false;
    try {
        taken = Platform::Storage::InstanceLock::TryAcquire(folder) != nullptr;
    } catch (...) {
        failure = std::current_exception();
    }
    // The sanitizers' own checks need a descriptor or two.
    ::setrlimit(RLIMIT_NOFILE, &usual);
    if (!failure) std::_Exit(taken ? kTaken : kTestFailed);
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::IOException& e) {
        std::_Exit(std::string(e.what()).find("Too many open files") != std::string::npos ? kRefused : kTestFailed);
    } catch (...) {
        std::_Exit(kTestFailed);
    }
}

}  // namespace
}  // namespace HostileInputTests
