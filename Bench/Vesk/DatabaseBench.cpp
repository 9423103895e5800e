// The database layer beside the same work written directly on the SQLite C interface:
// 100,000 upserts in one transaction, and 100,000 single-row reads by key. Both sides
// prepare, bind, step and finalize every statement. The last benchmark prints how many
// times the direct cost our layer takes (the aim is 1.15 at most).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Vesk/Vesk.Core.Database/SqlDatabase.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"

namespace {

namespace fs = std::filesystem;
using namespace Korvashane::Vesk::Core::Database;

// Also spaces out the balances: a round writes round * kRows + i, so row 7 gets 7 in round 0 and
// 200,007 in round 2.
constexpr int kRows = 100'000;
// The two-column primary key is what the upsert's ON CONFLICT clause needs to prepare, and it
// gives the keyed read an index. Both sides create the same table from this text.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS WALLETS(USER_ID TEXT NOT NULL, CURRENCY_ID TEXT NOT NULL, BALANCE INTEGER NOT NULL, "
    "TOKEN TEXT NOT NULL, IS_DIRTY INTEGER NOT NULL, PRIMARY KEY (USER_ID, CURRENCY_ID));";
// Four values are bound, in the order of the column list; IS_DIRTY is the literal 1 on insert and
// on update.
constexpr const char* kUpsert =
    "INSERT INTO WALLETS(USER_ID, CURRENCY_ID, BALANCE, TOKEN, IS_DIRTY) VALUES(?, ?, ?, ?, 1) "
    "ON CONFLICT(USER_ID, CURRENCY_ID) DO UPDATE SET BALANCE = excluded.BALANCE, TOKEN = excluded.TOKEN, IS_DIRTY = 1;";
// BALANCE is column 0 and TOKEN column 1. The direct read depends on that order, while the mapper
// goes by name.
constexpr const char* kRead = "SELECT BALANCE, TOKEN FROM WALLETS WHERE USER_ID = ? AND CURRENCY_ID = ?;";

// Seconds per iteration of each side, filled by the benchmarks and read by the last one.
double g_upsertLayer = 0, g_upsertDirect = 0, g_readLayer = 0, g_readDirect = 0;

// Fixed-width ids, each 36 characters, so the 48-byte buffer holds one with its terminator. For i
// = 255 the text is "000000ff-0000-4000-8000-000000000255".
std::vector<std::string> UserIds() {
    std::vector<std::string> ids;
    ids.reserve(kRows);
    char text[48];
    for (int i = 0; i < kRows; ++i) {
        std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012d", i, i);
        ids.emplace_back(text);
    }
    return ids;
}
// Built on the first call and kept for the whole process, so both sides bind the same strings.
const std::vector<std::string>& Ids() {
    static const auto ids = UserIds();
    return ids;
}
const std::string kToken(64, 'A');

// The path depends only on the process id, so two of these must not be alive at once: the second
// would wipe the first one's files. Each benchmark declares its folder before its database, so the
// folder is destroyed last.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("vesk-db-bench-" + std::to_string(::getpid()));
    Folder() {
        // Clears what an earlier process with the same id may have left, so the first upserts
        // really insert.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

std::shared_ptr<SqlDatabase> OpenLayer(const Folder& folder) {
    Platform::Log::SetStderrEnabled(false);
    auto db = std::make_shared<SqlDatabase>(Korvashane::Vesk::SQLite::SQLiteDatabaseFile{"bench", {}}, folder.path);
    db->Prepare();
    db->Execute(kCreate);
    return db;
}

// The caller owns the handle and must close it before the folder goes away.
sqlite3* OpenDirect(const Folder& folder) {
    sqlite3* db = nullptr;
    sqlite3_open((folder.path / "direct.bytes").c_str(), &db);
    // The layer's own journal, so both sides write alike.
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
    return db;
}

// One transaction around all the rows spreads the cost of the commit over them, leaving mostly the
// per-statement cost to compare.
void UpsertAllLayer(IDatabase& db, std::int64_t round) {
    db.BeginTransaction();
    for (int i = 0; i < kRows; ++i) db.Execute(kUpsert, Ids()[i], "coins", round * kRows + i, kToken);
    db.Commit();
}

void UpsertAllDirect(sqlite3* db, std::int64_t round) {
    sqlite3_exec(db, "BEGIN TRANSACTION;", nullptr, nullptr, nullptr);
    for (int i = 0; i < kRows; ++i) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, kUpsert, -1, &stmt, nullptr);
        // SQLITE_TRANSIENT makes SQLite copy the text during the call. The length leaves out the
        // terminator, and parameters count from 1 although result columns count from 0.
        sqlite3_bind_text(stmt, 1, Ids()[i].c_str(), static_cast<int>(Ids()[i].size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, "coins", 5, SQLITE_TRANSIENT);
        sqlite3_bind_int64(stmt, 3, round * kRows + i);
        sqlite3_bind_text(stmt, 4, kToken.c_str(), static_cast<int>(kToken.size()), SQLITE_TRANSIENT);
        // The change count is read after each successful step and kept from being optimized away,
        // so its cost stays in the direct time.
        if (sqlite3_step(stmt) == SQLITE_DONE) benchmark::DoNotOptimize(sqlite3_changes(db));
        sqlite3_finalize(stmt);
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
}

struct WalletRow {
    std::int64_t balance;
    std::string token;
};
class WalletRowMapper final : public Korvashane::Vesk::Core::IMapper<ICursor, WalletRow> {
public:
    // Looks the columns up by name for every row, a cost that counts towards the layer's read
    // time.
    WalletRow Map(const ICursor& cursor) override { return {cursor.GetLong("BALANCE"), cursor.GetString("TOKEN")}; }
};

// Times each iteration itself and returns the mean in seconds, because the ratios need a plain
// number: iterations of 0.9, 1.0 and 1.1 s give 1.0. The work receives a round number that starts
// at 0.
template <typename F>
double Timed(benchmark::State& state, F&& work) {
    double total = 0;
    std::int64_t round = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        work(round++);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["rows"] = kRows;
    return total / static_cast<double>(state.iterations());
}

// With three iterations, round 0 inserts every row and rounds 1 and 2 update the same keys, so the
// mean mixes both paths. The direct benchmark has the same mix.
void BM_Upsert100kThroughIDatabase(benchmark::State& state) {
    Folder folder;
    auto db = OpenLayer(folder);
    g_upsertLayer = Timed(state, [&](std::int64_t round) { UpsertAllLayer(*db, round); });
}

void BM_Upsert100kDirectCInterface(benchmark::State& state) {
    Folder folder;
    sqlite3* db = OpenDirect(folder);
    g_upsertDirect = Timed(state, [&](std::int64_t round) { UpsertAllDirect(db, round); });
    sqlite3_close(db);
}

void BM_Read100kThroughIDatabase(benchmark::State& state) {
    Folder folder;
    auto db = OpenLayer(folder);
    // Fills the table outside the timed part; every read then finds exactly one row.
    UpsertAllLayer(*db, 0);
    WalletRowMapper mapper;
    g_readLayer = Timed(state, [&](std::int64_t) {
        for (int i = 0; i < kRows; ++i) {
            auto rows = db->Fetch(kRead, mapper, Ids()[i], "coins");
            benchmark::DoNotOptimize(rows.data());
        }
    });
}

void BM_Read100kDirectCInterface(benchmark::State& state) {
    Folder folder;
    sqlite3* db = OpenDirect(folder);
    UpsertAllDirect(db, 0);
    g_readDirect = Timed(state, [&](std::int64_t) {
        for (int i = 0; i < kRows; ++i) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, kRead, -1, &stmt, nullptr);
            sqlite3_bind_text(stmt, 1, Ids()[i].c_str(), static_cast<int>(Ids()[i].size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, "coins", 5, SQLITE_TRANSIENT);
            // A fresh vector for each read, so the direct side also pays for handing back its rows
            // in a container.
            std::vector<WalletRow> rows;
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // The pointer lasts only until the next step or finalize, hence the copy into a
                // string. Asking for the text before its byte count makes the count that of the
                // UTF-8 form. TOKEN is NOT NULL, so a stored row has text here.
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                rows.push_back({sqlite3_column_int64(stmt, 0), std::string(text, sqlite3_column_bytes(stmt, 1))});
            }
            sqlite3_finalize(stmt);
            benchmark::DoNotOptimize(rows.data());
        }
    });
    sqlite3_close(db);
}

// What the game does on its main thread after a purchase or a finished level: one row in a
// transaction of its own. Beside it the same commit in the engine's default journal, which
// waits for the disk to sync on every commit.
void BM_OneRowCommitOnTheCallingThread(benchmark::State& state) {
    Folder folder;
    auto layer = OpenLayer(folder);
    sqlite3* syncing = nullptr;
    sqlite3_open((folder.path / "syncing.bytes").c_str(), &syncing);
    sqlite3_exec(syncing, kCreate, nullptr, nullptr, nullptr);
    // Starting values above any real time, so the first measurement replaces them. The minimum is
    // kept, which leaves out commits slowed by other activity.
    double layerBest = 1e9, syncingBest = 1e9;
    std::int64_t round = 0;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i, ++round) {
            // Ten ids take turns: i = 0 to 9 insert in the first pass, and from i = 10 on the rows
            // are updated. The round keeps counting, so each commit writes a new balance.
            const auto& id = Ids()[static_cast<std::size_t>(i % 10)];
            auto start = std::chrono::steady_clock::now();
            layer->BeginTransaction();
            layer->Execute(kUpsert, id, "coins", round, kToken);
            layer->Commit();
            auto middle = std::chrono::steady_clock::now();
            sqlite3_stmt* stmt = nullptr;
            // No BEGIN here: in autocommit mode the statement is its own transaction, so the step
            // below also does the commit and its wait for the disk.
            sqlite3_prepare_v2(syncing, kUpsert, -1, &stmt, nullptr);
            sqlite3_bind_text(stmt, 1, id.c_str(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, "coins", 5, SQLITE_TRANSIENT);
            sqlite3_bind_int64(stmt, 3, round);
            sqlite3_bind_text(stmt, 4, kToken.c_str(), static_cast<int>(kToken.size()), SQLITE_TRANSIENT);
            sqlite3_step(stmt);
            sqlite3_finalize(stmt);
            auto end = std::chrono::steady_clock::now();
            layerBest = std::min(layerBest, std::chrono::duration<double>(middle - start).count());
            syncingBest = std::min(syncingBest, std::chrono::duration<double>(end - middle).count());
        }
    }
    sqlite3_close(syncing);
    state.counters["layer_commit_ms"] = layerBest * 1e3;
    state.counters["syncing_commit_ms"] = syncingBest * 1e3;
    std::printf("one-row commit on the calling thread (aim: no wait for the disk): through the layer %.4f ms; "
                "in the engine's default journal, syncing on each commit, %.4f ms\n",
                layerBest * 1e3, syncingBest * 1e3);
}

// Measures nothing itself: it divides the means left in the globals. If a direct benchmark was
// filtered out, its divisor is still 0 and the ratio is reported as 0 instead of dividing. For
// example, 0.22 s over 0.20 s prints 1.100.
void BM_LayerCostOverDirect(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(g_upsertLayer);
    double upsert = g_upsertDirect > 0 ? g_upsertLayer / g_upsertDirect : 0;
    double read = g_readDirect > 0 ? g_readLayer / g_readDirect : 0;
    state.counters["upsert_ratio"] = upsert;
    state.counters["read_ratio"] = read;
    std::printf("IDatabase / direct C interface: upserts %.3f, single-row reads %.3f (aim: at most 1.15)\n", upsert, read);
}

}  // namespace

// Registration order is the default run order, so these four must stay ahead of
// BM_LayerCostOverDirect, which reads their results.
BENCHMARK(BM_Upsert100kThroughIDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Upsert100kDirectCInterface)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Read100kThroughIDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Read100kDirectCInterface)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayerCostOverDirect)->Iterations(1);
BENCHMARK(BM_OneRowCommitOnTheCallingThread)->Iterations(1);
