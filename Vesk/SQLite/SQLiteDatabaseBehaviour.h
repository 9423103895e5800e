#pragma once
// Places the database file in the data folder, copies the seed database there on first
// start and owns the connection. The file is the seed asset's name plus ".bytes"; an
// existing file is never overwritten. The copy is written to a temporary file and renamed,
// so an interrupted first start never leaves a half-written database behind. Something that is
// not a file (a folder, a pipe) at the database's path or at one of the engine's files beside
// it is set aside with all of them, with a warning, and a new copy of the seed is made.
// Commits go to a write-ahead log and never wait for the disk (see SQLiteCheckpointer).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Vesk/SQLite/SQLiteCheckpointer.h"
#include "Vesk/SQLite/SQLiteConnection.h"
#include "Vesk/SQLite/SQLiteCursor.h"
#include "Vesk/SQLite/SQLiteValue.h"

namespace Korvashane::Vesk::SQLite {

// The seed database as an asset: its name decides the file name.
struct SQLiteDatabaseFile {
    std::string Name;
    std::vector<std::uint8_t> Bytes;
};

class SQLiteDatabaseBehaviour {
public:
    SQLiteDatabaseBehaviour(std::string objectName, SQLiteDatabaseFile databaseFile,
                            std::filesystem::path dataFolder, bool debugTrace);
    virtual ~SQLiteDatabaseBehaviour();
    SQLiteDatabaseBehaviour(const SQLiteDatabaseBehaviour&) = delete;
    SQLiteDatabaseBehaviour& operator=(const SQLiteDatabaseBehaviour&) = delete;

    void Initialize();
    // Closes the connection, renames the file (and the engine's journal files with it) aside
    // under a name not yet taken and opens a new copy of the seed; none when the file could
    // not be renamed (the connection is then open on it again).
    std::optional<std::filesystem::path> SetAsideAndRecreate();
    bool HasDatabaseConnection() const { return _db != nullptr; }
    std::filesystem::path DatabasePath() const;

    virtual std::int32_t Execute(std::string_view sqlCommand, std::span<const SQLiteValue> args);
    virtual SQLiteCursor Query(std::string_view sqlCommand, std::span<const SQLiteValue> args);
    virtual void BeginTransaction();
    virtual void Rollback();
    virtual void Commit();

    void Close() noexcept;
    void Dispose() noexcept;
    void Flush() noexcept;

    // The open connection; raises when there is none.
    SQLiteConnection& Connection();
    // What copies the write-ahead log back; none while the file keeps the engine's journal.
    const SQLiteCheckpointer* Checkpointer() const { return _checkpointer.get(); }
    const std::string& Name() const { return _objectName; }

protected:
    void TraceMessage(std::string_view message) const;

private:
    void CreateDatabaseFile(const std::filesystem::path& path) const;

    std::string _objectName;
    std::unique_ptr<SQLiteConnection> _db;
    // Destroyed before the connection closes, so the connection's close folds the log in.
    std::unique_ptr<SQLiteCheckpointer> _checkpointer;
    SQLiteDatabaseFile _databaseFile;
    std::filesystem::path _dataFolder;
    bool _debugTrace = false;
};

}  // namespace Korvashane::Vesk::SQLite
