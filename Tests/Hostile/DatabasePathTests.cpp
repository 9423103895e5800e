// The game's database, or one of the engine's files beside it, replaced by a folder or a FIFO.
// The backend starts as the game starts it, on the real data folder: the odd path is set aside
// with the rest of the database, a fresh database is made from the seed, the copy set aside
// keeps what it held, and the day's results are saved.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/App/AppInitializationModel.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/VeskInstallations.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace HostileInputTests {
namespace {

namespace fs = std::filesystem;
using Korvashane::Vesk::VeskApplication;
using Korvashane::Vesk::Features::DailyChallenges::SaveDailyChallengeResultArgs;

constexpr const char* kDatabaseFile = "VeskSqlDatabase.bytes";

// A database of the player's from an earlier run, in the engine's plain journal mode.
void MakeEarlierDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE EARLIER(V INTEGER); INSERT INTO EARLIER VALUES(42);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

bool HasTable(const fs::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE name = ?;", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    const bool found = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) > 0;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return found;
}

struct OddPath {
    const char* name;
    const char* suffix;  // "" for the database itself
    bool folder;         // a folder, or else a FIFO
};

const OddPath kOddPaths[] = {
    {"the database is a folder", "", true},
    {"the database is a FIFO", "", false},
    {"its -wal file is a folder", "-wal", true},
    {"its -wal file is a FIFO", "-wal", false},
    {"its -shm file is a folder", "-shm", true},
    {"its -shm file is a FIFO", "-shm", false},
};

class DatabasePath : public TestSupport::VeskInstallationsFixture {
protected:
    void TearDown() override {
        VeskApplication::SetInstanceForTests(nullptr);
        Platform::Storage::PreferenceStore::ResetInstance();
        VeskInstallationsFixture::TearDown();
    }
};

TEST_F(DatabasePath, ThatIsNotAFileIsSetAsideWithTheDatabaseAndAFreshOneSavesTheDaysResults) {
    int n = 0;
    for (const auto& odd : kOddPaths) {
        SCOPED_TRACE(odd.name);
        ++n;
        TestSupport::VeskInstallation installation(temp / ("device-" + std::to_string(n)),
                                                   "0a1b2c3d4e5f60718293a4b5c6d7e8f" + std::to_string(n % 10));
        installation.MakeCurrent();
        Platform::Storage::PreferenceStore::ResetInstance();
        VeskApplication::SetInstanceForTests(nullptr);

        const auto database = installation.Folder() / kDatabaseFile;
        const bool companion = *odd.suffix != '\0';
        std::string earlier;
        if (companion) {
            MakeEarlierDatabase(database);
            earlier = *Platform::Storage::ReadFile(database);
        }
        const auto oddPath = fs::path(database).concat(odd.suffix);
        if (odd.folder)
            fs::create_directories(oddPath / "inside");
        else
            ASSERT_EQ(::mkfifo(oddPath.c_str(), 0644), 0);

        TestSupport::LogCapture log;
        auto backend = VeskApplication::GetInstance();
        // Each case to its end, whatever an earlier one found.
        [&] {
        EXPECT_NO_THROW(Run(backend->Initialize(Korvashane::Tessaline::App::AppInitializationModel::ConfigurationArgs())));
        EXPECT_NO_THROW(Run(backend->GetAuthorizationService()->Authorize()));

        // A fresh database in its place, with its companions files again.
        ASSERT_TRUE(fs::is_regular_file(database));
        EXPECT_EQ(Platform::Storage::ReadFile(database).value_or("").substr(0, 15), "SQLite format 3");
        EXPECT_FALSE(HasTable(database, "EARLIER"));
        EXPECT_TRUE(HasTable(database, "DAILY_CHALLENGES_DAYS_RESULTS"));
        for (const char* suffix : {"-wal", "-shm"}) {
            const auto path = fs::path(database).concat(suffix);
            EXPECT_TRUE(!fs::exists(fs::symlink_status(path)) || fs::is_regular_file(fs::symlink_status(path))) << suffix;
        }
        // The copy set aside is what was there.
        const auto aside = fs::path(database).concat(".corrupt");
        const auto oddAside = fs::path(aside).concat(odd.suffix);
        if (odd.folder)
            EXPECT_TRUE(fs::is_directory(oddAside / "inside"));
        else
            EXPECT_TRUE(fs::is_fifo(oddAside));
        if (companion) {
            EXPECT_EQ(Platform::Storage::ReadFile(aside), earlier);
        }
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "is not a regular file"));
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, aside.string()));

        // The day's result is kept.
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        const std::chrono::sys_seconds day{today};
        auto dailyChallenges = backend->GetDailyChallengesService();
        EXPECT_NO_THROW(dailyChallenges->SaveDailyChallengeResult(SaveDailyChallengeResultArgs(day, 100, "classic", "{}")));
        std::optional<Korvashane::Vesk::Core::Entities::DcDayResult> saved;
        EXPECT_NO_THROW(saved = Run(dailyChallenges->GetDailyChallengeResult(day, Korvashane::Vesk::Core::Entities::DataSource::Local)));
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->Progress(), 100);
        EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "Database is not initialized"));
        EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, "Initialize database error"));
        }();

        SettleCloud();
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        VeskApplication::SetInstanceForTests(nullptr);
    }
}

}  // namespace
}  // namespace HostileInputTests
