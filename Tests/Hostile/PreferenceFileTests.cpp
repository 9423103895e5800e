/*
 * Opens PreferenceStore on files that are damaged, huge or unreadable, and tries InstanceLock
 * against a second holder. The fixture gives each test its own folder and log capture: a test puts
 * something at File(), opens a store on it, then checks the values, the kept copy and the log.
 * Whatever cannot be read moves to a ".corrupt" name before a save takes its place, and if no such
 * name is free, Flush refuses to write. Two tests fork, one for a process id that has ended and
 * one for a rival process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/InstanceLock.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace HostileInputTests {
namespace {

using Platform::Storage::InstanceLock;
using Platform::Storage::PreferenceStore;

class PreferenceFile : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / PreferenceStore::FileName; }
    void WriteText(const std::string& text) const { Platform::Storage::WriteFileAtomically(File(), text); }
    // Gives the length in bytes, and 0 when nothing was logged, so an upper bound on it means
    // something only beside a check that the expected line is there.
    std::size_t LongestLogLine() const {
        std::size_t longest = 0;
        for (const auto& line : log.Lines()) longest = std::max(longest, line.text.size());
        return longest;
    }

    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
};

TEST_F(PreferenceFile, ADeeplyNestedFileIsSetAsideAndTheStoreStartsEmpty) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // The braces balance and the text is valid JSON; nothing but the depth of the value gives a
    // reason to refuse it.
    WriteText(R"({"version":1,"entries":{"level":{"type":"int","value":)" + deep + "}}}");
    PreferenceStore store(File());
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.corrupt"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "nested deeper than"));
    // The file holds 400,000 brackets, so a line under 600 bytes cannot have quoted it whole.
    EXPECT_LT(LongestLogLine(), 600u);
}

TEST_F(PreferenceFile, AHugeBadValueIsQuotedOnlyByAShortPrefix) {
    const std::string huge(2'000'000, 'x');
    WriteText(R"({"version":1,"entries":{"coins":{"type":"int","value":")" + huge + R"("}}})");
    PreferenceStore store(File());
    EXPECT_EQ(store.Count(), 0u);
    // The match includes the opening quote and the first characters of the value, so the message
    // must show a piece of it and not just its type.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "an int entry holds \"xxxx"));
    EXPECT_LT(LongestLogLine(), 600u);
}

TEST_F(PreferenceFile, AFileWithTensOfThousandsOfKeysLoadsWhole) {
    std::string text = R"({"version":1,"entries":{)";
    for (int i = 0; i < 50'000; ++i)
        text += (i ? "," : "") + std::string("\"key") + std::to_string(i) + R"(":{"type":"int","value":)" +
                std::to_string(i) + "}";
    text += "}}";
    WriteText(text);
    PreferenceStore store(File());
    EXPECT_EQ(store.Count(), 50'000u);
    EXPECT_EQ(store.GetInt("key49999"), 49999);
}

// What can sit at the path of the preference file and still not be readable as one.
enum class Unreadable { Folder, Pipe, NoPermission };

// Joins the fixture's folder and log to a parameter, so the one test body runs once for each kind
// listed in the instantiation below.
class UnreadablePreferenceFile : public PreferenceFile, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadablePreferenceFile, IsSetAsideSoTheNextSaveLosesNothing) {
    switch (GetParam()) {
        case Unreadable::Folder:
            std::filesystem::create_directory(File());
            std::ofstream(File() / "inside") << "kept";
            break;
        // Opening a pipe for reading normally waits for a writer, and none ever comes here.
        case Unreadable::Pipe: ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0); break;
        case Unreadable::NoPermission:
            // The superuser reads a file whatever its mode, so the file would load and the case
            // would test nothing.
            if (::geteuid() == 0) {
                GTEST_SKIP() << "permissions do not bind the superuser";
            }
            WriteText(R"({"version":1,"entries":{"coins":{"type":"int","value":900}}})");
            std::filesystem::permissions(File(), std::filesystem::perms::none);
            break;
    }
    {
        PreferenceStore store(File());  // a pipe must not block here
        EXPECT_EQ(store.Count(), 0u);
        store.SetInt("level", 3);
        // The save can succeed only because the unreadable entry has already left this path.
        EXPECT_TRUE(store.Flush());
    }
    const auto aside = dir / "prefs.json.corrupt";
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
    if (GetParam() == Unreadable::Folder) {
        EXPECT_TRUE(std::filesystem::exists(aside / "inside"));
    }
    if (GetParam() == Unreadable::NoPermission) {
        // The kept copy still has the mode of the original, which allows nothing, so read
        // permission is given back before its content can be checked.
        std::filesystem::permissions(aside, std::filesystem::perms::owner_read);
        EXPECT_NE(Platform::Storage::ReadFile(aside)->find("900"), std::string::npos);
    }
    // A new store on the same path has only the file to read from, so this proves that the 3 was
    // saved and not just held in memory.
    EXPECT_EQ(PreferenceStore(File()).GetInt("level"), 3);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "It is kept as"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadablePreferenceFile,
                         ::testing::Values(Unreadable::Folder, Unreadable::Pipe, Unreadable::NoPermission));

TEST_F(PreferenceFile, AnUnreadableFileThatCannotBeSetAsideIsNeverOverwritten) {
    std::filesystem::create_directory(File());
    std::ofstream(File() / "inside") << "kept";
    // Every name a kept copy could take is already taken.
    std::ofstream(dir / "prefs.json.corrupt") << "earlier";
    // Together with the plain name, the suffixes 1 to 999 make 1,000 names taken.
    for (int i = 1; i < 1000; ++i) std::ofstream(dir / ("prefs.json.corrupt." + std::to_string(i))) << "earlier";
    PreferenceStore store(File());
    store.SetInt("level", 3);
    // Failing is the right outcome here: success would mean that the folder and its content had
    // been replaced.
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_TRUE(std::filesystem::exists(File() / "inside"));
    EXPECT_EQ(store.GetInt("level"), 3);  // still in memory
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "is not overwritten"));
}

TEST_F(PreferenceFile, OnlyTemporaryFilesOfProcessesThatAreGoneAreRemoved) {
    const pid_t child = ::fork();
    // _exit ends the child without running the test program's exit handlers or flushing output
    // buffers copied from the parent.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    // A child that has ended but has not been waited for still holds its process id and would look
    // alive, so it must be reaped before the store checks.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const auto dead = dir / ("prefs.json.tmp-" + std::to_string(child) + "-0");
    // The process id is part of the name: 4321 gives "prefs.json.tmp-4321-0". The parent serves as
    // a process other than this one that is still running.
    const auto live = dir / ("prefs.json.tmp-" + std::to_string(::getppid()) + "-0");
    std::ofstream(dead) << "half";
    std::ofstream(live) << "being written";
    PreferenceStore store(File());
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(live));
}

TEST(InstanceLockTest, ASecondInstanceOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    TestSupport::TempDir dir;
    TestSupport::TempDir other;
    // The returned object holds the lock for as long as it lives, so it is kept in a variable. The
    // successful results tested as temporaries below let go at the end of their statement.
    auto first = InstanceLock::TryAcquire(dir.Path());
    ASSERT_TRUE(first);
    EXPECT_FALSE(InstanceLock::TryAcquire(dir.Path()));
    EXPECT_TRUE(InstanceLock::TryAcquire(other.Path()));
    // Another process sees it the same way.
    const pid_t child = ::fork();
    // The child answers through its exit code, 0 for refused and 1 for acquired. It also has a
    // copy of the first lock object, but _exit runs no destructors, so that copy releases nothing.
    if (child == 0) ::_exit(InstanceLock::TryAcquire(dir.Path()) ? 1 : 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    first.reset();
    EXPECT_TRUE(InstanceLock::TryAcquire(dir.Path()));
}

}  // namespace
}  // namespace HostileInputTests
