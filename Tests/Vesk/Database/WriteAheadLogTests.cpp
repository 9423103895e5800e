// Commits go to the write-ahead log, which a thread of its own copies back into the file:
// the log stays short, nothing is lost across a close or a kill of the process, and a kill
// in the middle of a burst of commits leaves a whole database.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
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

// A disk that keeps every thread but the test's own in its syncs for as long as the log goes
// on growing (up to `limit` bytes, or a generous deadline): a checkpoint thread stuck on a busy
// machine's disk while the commits go on. Every connection opened meanwhile uses it.
class SlowSyncDisk {
public:
    SlowSyncDisk(fs::path log, std::uintmax_t limit) {
        _log = std::move(log);
        _limit = limit;
        _test = std::this_thread::get_id();
        _real = sqlite3_vfs_find(nullptr);
        _vfs = *_real;
        _vfs.pNext = nullptr;
        _vfs.zName = "tessaline-slow-sync";
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.xOpen = &Open;
        EXPECT_EQ(sqlite3_vfs_register(&_vfs, 1), SQLITE_OK);
    }
    ~SlowSyncDisk() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
    }
    SlowSyncDisk(const SlowSyncDisk&) = delete;
    SlowSyncDisk& operator=(const SlowSyncDisk&) = delete;

    // How many syncs were held.
    static int Held() { return _held; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* own = reinterpret_cast<File*>(file);
        own->real = reinterpret_cast<sqlite3_file*>(own + 1);
        const int result = _real->xOpen(_real, name, own->real, flags, outFlags);
        own->base.pMethods = result == SQLITE_OK && own->real->pMethods ? Methods() : nullptr;
        return result;
    }

    static void HoldWhileTheLogGrows() {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        std::error_code ec;
        std::uintmax_t last = fs::file_size(_log, ec);
        auto changed = Clock::now();
        ++_held;
        while (Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::uintmax_t size = fs::file_size(_log, ec);
            if (ec || size >= _limit) return;
            if (size != last) {
                last = size;
                changed = Clock::now();
            } else if (Clock::now() - changed > std::chrono::milliseconds(500)) {
                return;
            }
        }
    }

    static const sqlite3_io_methods* Methods() {
        static const sqlite3_io_methods methods = [] {
            sqlite3_io_methods m{};
            m.iVersion = 3;
            m.xClose = [](sqlite3_file* f) {
                const int result = Real(f)->pMethods->xClose(Real(f));
                f->pMethods = nullptr;
                return result;
            };
            m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); };
            m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                return Real(f)->pMethods->xWrite(Real(f), b, n, o);
            };
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); };
            m.xSync = [](sqlite3_file* f, int flags) {
                if (std::this_thread::get_id() != _test) HoldWhileTheLogGrows();
                return Real(f)->pMethods->xSync(Real(f), flags);
            };
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); };
            m.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
            m.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
            m.xCheckReservedLock = [](sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); };
            m.xFileControl = [](sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); };
            m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
            m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
            m.xShmMap = [](sqlite3_file* f, int r, int s, int e, void volatile** p) {
                return Real(f)->pMethods->xShmMap(Real(f), r, s, e, p);
            };
            m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return Real(f)->pMethods->xShmLock(Real(f), o, n, fl); };
            m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); };
            return m;
        }();
        return &methods;
    }

    static inline sqlite3_vfs* _real = nullptr;
    static inline sqlite3_vfs _vfs{};
    static inline fs::path _log;
    static inline std::uintmax_t _limit = 0;
    static inline std::thread::id _test;
    static inline std::atomic<int> _held = 0;
};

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
    // A commit here writes a handful of pages (the row's, its parents', the count's and the
    // header): a log reused from its start holds one burst at most, never all of them.
    const std::uintmax_t frame = 4096 + 24;
    const std::uintmax_t oneBurst = 32 + kBurst * 6 * frame;
    for (int burst = 0, id = 1; burst < kBursts; ++burst) {
        const int before = db->Checkpointer()->Checkpoints();
        for (int i = 0; i < kBurst; ++i) CommitRow(*db, id++, body);
        for (int i = 0; i < 1000 && db->Checkpointer()->IsBusy(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GT(db->Checkpointer()->Checkpoints(), before) << "burst " << burst;
        ASSERT_FALSE(db->Checkpointer()->IsBusy()) << "burst " << burst;
    }
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, "copying it back on the committing thread"));
    EXPECT_LE(fs::file_size(LogFile()), oneBurst) << "the log is reused from its start once copied back";
    EXPECT_EQ(Count(*db, "ROWS"), kBurst * kBursts);

    // Closing folds the log into the file; the file alone then holds everything.
    db->Flush();
    EXPECT_FALSE(fs::exists(LogFile()));
    auto again = NewDatabase();
    again->Prepare();
    EXPECT_EQ(Count(*again, "ROWS"), kBurst * kBursts);
    EXPECT_EQ(Last(*again), kBurst * kBursts);
}

// A stream of commits with no pause may never let the thread catch up; at the bound a commit
// copies the log back itself, once a copy the thread is running has ended, so the log never
// holds more than the bound and the commit that reached it, however slow the thread's disk is.
class WriteAheadLogWithoutAPause : public WriteAheadLog, public ::testing::WithParamInterface<bool> {};

TEST_P(WriteAheadLogWithoutAPause, TheLogStopsGrowingAtItsBound) {
    const std::uintmax_t frame = 4096 + 24;
    const std::uintmax_t bound = 32 + (SQLiteCheckpointer::kStalledPages + 16) * frame;
    std::optional<SlowSyncDisk> disk;
    if (GetParam()) disk.emplace(LogFile(), 2 * SQLiteCheckpointer::kStalledPages * frame);
    const int heldBefore = SlowSyncDisk::Held();
    auto db = Open();
    const std::string body(3000, 'c');
    constexpr int kRows = 6000;
    for (int id = 1; id <= kRows; ++id) CommitRow(*db, id, body);
    EXPECT_LE(fs::file_size(LogFile()), bound);
    EXPECT_EQ(Count(*db, "ROWS"), kRows);
    EXPECT_EQ(Last(*db), kRows);
    if (GetParam()) {
        EXPECT_GT(SlowSyncDisk::Held(), heldBefore) << "the thread's disk was slow";
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "copying it back on the committing thread"));
    }
    db.reset();
}

INSTANTIATE_TEST_SUITE_P(Disks, WriteAheadLogWithoutAPause, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SlowThreadDisk" : "Disk"; });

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
        // A child started on a busy machine may take seconds to reach its first commit.
        const auto started = dir / "started";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!fs::exists(started) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300000)(random)));
        kill(pid, SIGKILL);
        TestSupport::WaitForChild(pid);
        ASSERT_TRUE(fs::exists(started)) << "round " << round << ": the child never committed";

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
    // Said once the first row is in, so every kill finds one.
    CommitRow(*db, 1, body);
    std::ofstream(fs::path(where) / "started") << "1";
    for (int id = 2;; ++id) CommitRow(*db, id, body);
}

}  // namespace
}  // namespace VeskDatabaseTests
