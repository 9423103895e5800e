// Files of the data folder replaced by things that are not files: a FIFO, a folder. Opening
// one never waits, and what cannot be used is refused or set aside, never trusted.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Core/RegularFile.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/InstanceLock.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace HostileInputTests {
namespace {

namespace fs = std::filesystem;
using Platform::OpenRegularFile;
using Platform::Storage::InstanceLock;

void MakeFifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

struct InPlace {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const InPlace kNotFiles[] = {
    {"a FIFO", [](const fs::path& p) { MakeFifo(p); }},
    {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
    {"a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
};

TEST(DataFolderFile, AnythingButARegularFileIsRefusedAtOnceForReadingAndWriting) {
    for (const auto& thing : kNotFiles) {
        SCOPED_TRACE(thing.name);
        TestSupport::TempDir dir;
        const auto path = dir / "file";
        thing.make(path);
        for (int flags : {O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, O_RDWR | O_CREAT}) {
            auto opened = OpenRegularFile(path, flags);
            EXPECT_FALSE(opened) << flags;
            if (opened) ::close(opened.fd);
            EXPECT_NE(opened.error.find("not a regular file"), std::string::npos) << opened.error;
        }
        EXPECT_FALSE(Platform::Storage::ReadFile(path));
    }
    // A regular file opens blocking again, so writes and reads behave as usual.
    TestSupport::TempDir dir;
    auto opened = OpenRegularFile(dir / "file", O_WRONLY | O_CREAT);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(::fcntl(opened.fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_EQ(::write(opened.fd, "ok", 2), 2);
    ::close(opened.fd);
    EXPECT_EQ(Platform::Storage::ReadFile(dir / "file"), "ok");
}

TEST(DataFolderFile, AFileLargerThanItsLimitIsRefusedByItsSize) {
    TestSupport::TempDir dir;
    const auto path = dir / "file";
    std::ofstream(path) << "0123456789";
    using Outcome = Platform::Storage::DataFileRead::Outcome;
    auto read = Platform::Storage::ReadDataFile(path, 10);
    EXPECT_EQ(read.outcome, Outcome::Read);
    EXPECT_EQ(read.text, "0123456789");
    read = Platform::Storage::ReadDataFile(path, 9);
    EXPECT_EQ(read.outcome, Outcome::TooLarge);
    EXPECT_EQ(read.problem, "it is larger than 9 bytes");
    fs::resize_file(path, std::uintmax_t{1} << 40);  // sparse: a terabyte would not fit in memory
    EXPECT_EQ(Platform::Storage::ReadDataFile(path, 1 << 20).outcome, Outcome::TooLarge);
    EXPECT_EQ(Platform::Storage::ReadDataFile(dir / "missing", 10).outcome, Outcome::Missing);
}

TEST(DataFolderFile, ALockFileThatIsNotOneIsSetAsideAndTheGuardStillHolds) {
    for (const auto& thing : kNotFiles) {
        SCOPED_TRACE(thing.name);
        TestSupport::TempDir dir;
        const auto lock = dir / InstanceLock::FileName;
        thing.make(lock);
        TestSupport::LogCapture log;
        auto first = InstanceLock::TryAcquire(dir.Path());
        ASSERT_TRUE(first);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "tessaline.lock.corrupt")));
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "tessaline.lock.corrupt"));
        // A second instance is refused: the game never runs unguarded.
        EXPECT_FALSE(InstanceLock::TryAcquire(dir.Path()));
    }
}

// A FIFO in the file's place is the run test's (HostileDataFolderRun): a writer that waited on
// it would hang this process rather than fail.
TEST(DataFolderFile, AnalyticsLinesThatCannotBeWrittenAreWarnedAboutOnceAndKeptInMemory) {
    for (const auto& thing : {kNotFiles[1], kNotFiles[2]}) {
        SCOPED_TRACE(thing.name);
        TestSupport::TempDir dir;
        Platform::Storage::DataFolder::SetPath(dir.Path());
        thing.make(dir / Platform::Analytics::AnalyticsRecorder::FileName);
        auto& recorder = Platform::Analytics::AnalyticsRecorder::Instance();
        recorder.Clear();
        recorder.SetFileOutput(true);
        TestSupport::LogCapture log;
        for (int i = 0; i < 3; ++i) recorder.Record({"cloud_analytics", "event" + std::to_string(i), {}});
        recorder.Flush();
        std::size_t warnings = 0;
        for (const auto& line : log.Lines())
            warnings += line.text.find("Analytics events could not be appended") != std::string::npos;
        EXPECT_EQ(warnings, 1u);
        EXPECT_EQ(recorder.Events().size(), 3u);
        // A good file again: the lines go on reaching it.
        fs::remove_all(dir / Platform::Analytics::AnalyticsRecorder::FileName);
        recorder.Record({"cloud_analytics", "after", {}});
        recorder.Flush();
        auto text = Platform::Storage::ReadFile(dir / Platform::Analytics::AnalyticsRecorder::FileName);
        ASSERT_TRUE(text);
        EXPECT_NE(text->find("\"after\""), std::string::npos);
        recorder.Clear();
        Platform::Storage::DataFolder::SetPath({});
    }
}

}  // namespace
}  // namespace HostileInputTests
