#pragma once
// Keeps commits off the disk's critical path: the connection writes ahead into a log that
// commits only append to, without waiting for the disk, and a thread of this class copies
// the log back into the database file (the one step that syncs) on a connection of its own.
// A commit survives a crash of the process; only the last ones may be lost to a power cut,
// and the file is whole either way.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Platform/Core/Signal.h"

struct sqlite3;

namespace Korvashane::Vesk::SQLite {

class SQLiteCheckpointer {
public:
    // Pages in the log after which the thread copies it back, and after which a commit does
    // it itself because the thread has fallen behind (once a copy the thread is running has
    // ended), so the log never holds much more than kStalledPages.
    static constexpr int kCheckpointPages = 256;
    static constexpr int kStalledPages = 16 * kCheckpointPages;

    // Switches the open connection to the log; none when the file refuses or is damaged (it
    // keeps its journal and is found out by the first read).
    static std::unique_ptr<SQLiteCheckpointer> Attach(sqlite3* connection, std::string databasePath);
    // Stops the thread first, so that the last connection to close is the caller's, which
    // folds the log into the file and removes it.
    ~SQLiteCheckpointer();
    SQLiteCheckpointer(const SQLiteCheckpointer&) = delete;
    SQLiteCheckpointer& operator=(const SQLiteCheckpointer&) = delete;

    // How many times the thread has copied the log back, and whether a copy is asked for or
    // running (for tests and benchmarks).
    int Checkpoints() const;
    bool IsBusy() const;

private:
    SQLiteCheckpointer(sqlite3* connection, std::string databasePath);
    static int OnCommit(void* self, sqlite3* connection, const char* schema, int pages);
    void Request();
    void Run();
    // Ends the thread; later commits leave the log to the connection's close. The end of the
    // run calls it, before the database is closed.
    void Stop();

    sqlite3* _connection;
    std::string _databasePath;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _requested = false;
    bool _running = false;
    bool _stopping = false;
    int _checkpoints = 0;
    std::thread _thread;
    Platform::Connection _shutdown;
};

}  // namespace Korvashane::Vesk::SQLite
