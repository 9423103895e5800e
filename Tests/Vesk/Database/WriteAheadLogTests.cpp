// Commits go to the write-ahead log, which a thread of its own copies back into the file:
// the log stays short, nothing is lost across a close or a kill of the process, and a kill
// in the middle of a burst of commits leaves a whole database.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "Tests/Support/ChildProcess.h"
#include "Tests/Vesk/Database/DatabaseFixture.h"

namespace VeskDatabaseTests {
namespace {

namespace fs = std::filesystem;
using Korvashane::Vesk::SQLite::SQLiteCheckpointer;

constexpr const char* kChild = "WriteAheadLogChild.CommitsUntilKilled";

void CreateTables(SqlDatabase& db) {
    db.Execute("CREATE TABLE IF NOT EXISTS ROWS(ID INTEGER PRIMARY KEY, BODY TEXT NOT NULL);");
    db.Execute("CREATE TABLE IF NOT EXISTS LAST(ONE INTEGER PRIMARY KEY CHECK (ONE = 1), ID INTEGER NOT NULL);");
}

// One row and the count beside it, in one transaction: a whole database holds them alike.
void CommitRow(SqlDatabase& db, int id, const std::string& body) {
    db.BeginTransaction();
    db.Execute("INSERT INTO ROWS(ID, BODY) VALUES(?, ?);", id, body);
    db.Execute("INSERT INTO LAST(ONE, ID) VALUES(1, ?) ON CONFLICT(ONE) DO UPDATE SET ID = excluded.ID;", id);
    db.Commit();
}

int Last(IDatabase& db) {
    auto last = db.Fetch("SELECT ID FROM LAST;", ColumnValueMapper<std::int32_t>("ID"));
    return last.empty() ? 0 : last.front();
}

class WriteAheadLog : public DatabaseFixture {
protected:
    fs::path LogFile() const { return folder.Path() / "VeskSqlDatabase.bytes-wal"; }

    std::shared_ptr<SqlDatabase> Open() {
        auto db = NewDatabase();
        db->Prepare();
        CreateTables(*db);
        return db;
    }
};

// How the game writes: a few commits, then a pause.
TEST_F(WriteAheadLog, IsCopiedBackByItsThreadBetweenBurstsSoTheLogStaysShortAndNothingIsLost) {
    auto db = Open();
    ASSERT_NE(db->Checkpointer(), nullptr);
    EXPECT_EQ(db->Fetch("PRAGMA journal_mode;", ColumnValueMapper<std::string>("journal_mode")).front(), "wal");
    // Each row fills a page or two: a burst passes the copying point.
    const std::string body(3000, 'b');
    constexpr int kBurst = 200, kBursts = 6;
    std::uintmax_t firstBurstLog = 0;
    for (int burst = 0, id = 1; burst < kBursts; ++burst) {
        const int before = db->Checkpointer()->Checkpoints();
        for (int i = 0; i < kBurst; ++i) CommitRow(*db, id++, body);
        for (int i = 0; i < 1000 && db->Checkpointer()->IsBusy(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GT(db->Checkpointer()->Checkpoints(), before) << "burst " << burst;
        ASSERT_FALSE(db->Checkpointer()->IsBusy()) << "burst " << burst;
        if (burst == 0) firstBurstLog = fs::file_size(LogFile());
    }
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, "copying it back on the committing thread"));
    EXPECT_LE(fs::file_size(LogFile()), firstBurstLog * 3 / 2) << "the log is reused from its start once copied back";
    EXPECT_EQ(Count(*db, "ROWS"), kBurst * kBursts);

    // Closing folds the log into the file; the file alone then holds everything.
    db->Flush();
    EXPECT_FALSE(fs::exists(LogFile()));
    auto again = NewDatabase();
    again->Prepare();
    EXPECT_EQ(Count(*again, "ROWS"), kBurst * kBursts);
    EXPECT_EQ(Last(*again), kBurst * kBursts);
}

// A stream of commits with no pause may never let the thread catch up; past a bound the
// commits copy the log back themselves, so the log stops growing either way.
TEST_F(WriteAheadLog, WithoutAPauseTheLogStillStopsGrowing) {
    auto db = Open();
    const std::string body(3000, 'c');
    constexpr int kRows = 6000;
    for (int id = 1; id <= kRows; ++id) CommitRow(*db, id, body);
    const std::uintmax_t frame = 4096 + 24;
    EXPECT_LT(fs::file_size(LogFile()), 2 * SQLiteCheckpointer::kStalledPages * frame);
    EXPECT_EQ(Count(*db, "ROWS"), kRows);
    EXPECT_EQ(Last(*db), kRows);
}

TEST_F(WriteAheadLog, ACommitSurvivesAKillOfTheProcessRightAfterIt) {
    const int status = TestSupport::WaitForChild(TestSupport::StartChildTest(
        kChild, {"TESSALINE_WAL_CHILD=few", "TESSALINE_WAL_FOLDER=" + folder.Path().string()}));
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was killed, not ended";
    auto db = NewDatabase();
    db->Prepare();
    EXPECT_FALSE(db->IsDamaged());
    EXPECT_EQ(Count(*db, "ROWS"), 20);
    EXPECT_EQ(Last(*db), 20);
}

TEST_F(WriteAheadLog, AKillInABurstOfCommitsLeavesAWholeDatabase) {
    std::mt19937 random(20261229);
    for (int round = 0; round < 4; ++round) {
        TestSupport::TempDir dir;
        const pid_t pid = TestSupport::StartChildTest(
            kChild, {"TESSALINE_WAL_CHILD=burst", "TESSALINE_WAL_FOLDER=" + dir.Path().string()});
        const auto started = dir / "started";
        for (int i = 0; i < 1000 && !fs::exists(started); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300000)(random)));
        kill(pid, SIGKILL);
        TestSupport::WaitForChild(pid);

        auto db = std::make_shared<SqlDatabase>(
            Korvashane::Vesk::SQLite::SQLiteDatabaseFile{"VeskSqlDatabase", ShippedSeed()}, dir.Path(), false);
        db->Prepare();
        ASSERT_FALSE(db->IsDamaged()) << "round " << round;
        const int last = Last(*db);
        EXPECT_GE(last, 1) << "round " << round;
        EXPECT_EQ(Count(*db, "ROWS"), last) << "round " << round << ": every committed row and its count, together";
    }
}

// The child: runs only when started by the tests above, and never closes its database.
TEST(WriteAheadLogChild, CommitsUntilKilled) {
    const char* mode = std::getenv("TESSALINE_WAL_CHILD");
    const char* where = std::getenv("TESSALINE_WAL_FOLDER");
    if (!mode || !where) GTEST_SKIP() << "started by the write-ahead log tests only";
    auto db = std::make_shared<SqlDatabase>(Korvashane::Vesk::SQLite::SQLiteDatabaseFile{"VeskSqlDatabase", ShippedSeed()},
                                            fs::path(where), false);
    db->Prepare();
    CreateTables(*db);
    const std::string body(3000, 'k');
    if (std::string(mode) == "few") {
        for (int id = 1; id <= 20; ++id) CommitRow(*db, id, body);
        raise(SIGKILL);
    }
    std::ofstream(fs::path(where) / "started") << "1";
    for (int id = 1;; ++id) CommitRow(*db, id, body);
}

}  // namespace
}  // namespace VeskDatabaseTests
