#include "Vesk/SQLite/SQLiteCheckpointer.h"

#include <sqlite3.h>

#include "Platform/Core/Log.h"
#include "Platform/Core/Shutdown.h"
#include "Vesk/SQLite/SQLite3.h"

namespace Korvashane::Vesk::SQLite {
namespace {

// The text of a PRAGMA's single answer; empty when it failed.
std::string PragmaAnswer(sqlite3* connection, const char* pragma) {
    sqlite3_stmt* statement = nullptr;
    std::string answer;
    if (sqlite3_prepare_v2(connection, pragma, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        if (const auto* text = sqlite3_column_text(statement, 0)) answer = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return answer;
}

}  // namespace

std::unique_ptr<SQLiteCheckpointer> SQLiteCheckpointer::Attach(sqlite3* connection, std::string databasePath) {
    if (!connection) return nullptr;
    // A file whose schema cannot be read is left exactly as it is, to be set aside as found.
    if (sqlite3_exec(connection, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK ||
        PragmaAnswer(connection, "PRAGMA journal_mode = WAL;") != "wal")
        return nullptr;
    // In the log's mode, NORMAL syncs only when the log is copied back, never on a commit.
    if (sqlite3_exec(connection, "PRAGMA synchronous = NORMAL;", nullptr, nullptr, nullptr) != SQLITE_OK) return nullptr;
    auto checkpointer = std::unique_ptr<SQLiteCheckpointer>(new SQLiteCheckpointer(connection, std::move(databasePath)));
    // Replaces the engine's own copying back, which would run inside a commit on this thread.
    sqlite3_wal_hook(connection, &SQLiteCheckpointer::OnCommit, checkpointer.get());
    return checkpointer;
}

SQLiteCheckpointer::SQLiteCheckpointer(sqlite3* connection, std::string databasePath)
    : _connection(connection), _databasePath(std::move(databasePath)) {}

SQLiteCheckpointer::~SQLiteCheckpointer() {
    sqlite3_wal_hook(_connection, nullptr, nullptr);
    _shutdown.Disconnect();
    Stop();
}

void SQLiteCheckpointer::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
    // A copy asked for just before the end is not made by the thread: the close folds the log in.
    std::lock_guard lock(_mutex);
    _requested = false;
}

int SQLiteCheckpointer::Checkpoints() const {
    std::lock_guard lock(_mutex);
    return _checkpoints;
}

bool SQLiteCheckpointer::IsBusy() const {
    std::lock_guard lock(_mutex);
    return _requested || _running;
}

int SQLiteCheckpointer::OnCommit(void* self, sqlite3* connection, const char* schema, int pages) {
    auto& checkpointer = *static_cast<SQLiteCheckpointer*>(self);
    if (pages >= kStalledPages) {
        Platform::Log::Warning("SQLite: the write-ahead log has " + std::to_string(pages) +
                               " pages; copying it back on the committing thread.");
        std::unique_lock lock(checkpointer._mutex);
        // A copy the thread is running holds the log's checkpoint lock, and ours would give up
        // at once while the commits go on growing the log for as long as the disk keeps the
        // thread: wait for it to end, and keep the thread from starting another meanwhile.
        checkpointer._changed.wait(lock, [&] { return !checkpointer._running; });
        checkpointer._requested = false;
        checkpointer._running = true;
        lock.unlock();
        sqlite3_wal_checkpoint_v2(connection, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        checkpointer._running = false;
        lock.unlock();
        checkpointer._changed.notify_all();
    } else if (pages >= kCheckpointPages) {
        checkpointer.Request();
    }
    return SQLITE_OK;
}

void SQLiteCheckpointer::Request() {
    {
        std::lock_guard lock(_mutex);
        if (_requested || _stopping) return;
        // The thread starts with the first log long enough to copy back, unless the run is
        // ending: the end stops it, before the database is closed.
        if (!_thread.joinable()) {
            _shutdown = Platform::Shutdown::Add(Platform::Shutdown::Stage::Writers, [this] { Stop(); });
            if (!_shutdown.IsConnected()) {
                _stopping = true;
                return;
            }
            _thread = std::thread([this] { Run(); });
        }
        _requested = true;
    }
    _changed.notify_all();
}

void SQLiteCheckpointer::Run() {
    sqlite3* own = nullptr;
    if (SQLite3::Open(_databasePath, &own) != SQLITE_OK) {
        Platform::Log::Warning("SQLite: the checkpoint connection could not open " + _databasePath + ": " +
                               SQLite3::GetErrmsg(own));
        SQLite3::Close(own);
        return;
    }
    // This thread may wait for a lock that the committing thread holds for a moment.
    SQLite3::BusyTimeout(own, 2000);
    // A connection finds the log only when it first reads the file.
    if (PragmaAnswer(own, "PRAGMA journal_mode;") != "wal") {
        Platform::Log::Warning("SQLite: the checkpoint connection does not see the write-ahead log of " + _databasePath);
        SQLite3::Close(own);
        return;
    }
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || (_requested && !_running); });
        if (_stopping) break;
        // Cleared before the copy, so a commit made during it asks for one more.
        _requested = false;
        _running = true;
        lock.unlock();
        // Passive: copies what no reader still needs and never holds up the committing thread.
        const int result = sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (result != SQLITE_OK && result != SQLITE_BUSY)
            Platform::Log::Warning("SQLite: copying the write-ahead log back failed: " + SQLite3::GetErrmsg(own));
        lock.lock();
        _running = false;
        ++_checkpoints;
        _changed.notify_all();
    }
    lock.unlock();
    SQLite3::Close(own);
}

}  // namespace Korvashane::Vesk::SQLite
