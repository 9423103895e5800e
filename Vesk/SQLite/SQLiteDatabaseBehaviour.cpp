#include "Vesk/SQLite/SQLiteDatabaseBehaviour.h"

#include <exception>
#include <system_error>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/SetAside.h"
#include "Platform/Storage/TemporaryFiles.h"
#include "Vesk/SQLite/SQLiteException.h"

namespace Korvashane::Vesk::SQLite {
namespace {

// What a copy cut off by a crash left behind; only a whole file was ever renamed into place.
void RemoveInterruptedCopies(const std::filesystem::path& path) {
    try {
        Platform::Storage::RemoveAbandonedTemporaryFiles(path);
    } catch (...) {
        // Tidying up is best effort; the database itself is in place.
    }
}

// The engine's files beside the database, which belong to it and go where it goes.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// The database renamed aside with its companions beside the copy; when there is no database,
// each companion on its own. The name the database (or else the first companion) now has;
// none when something could not be moved.
std::optional<std::filesystem::path> SetAsideWithCompanions(const std::filesystem::path& path) {
    std::error_code ec;
    const bool hasMain = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    auto aside = hasMain ? Platform::Storage::SetAside(path) : std::nullopt;
    if (hasMain && !aside) return std::nullopt;
    std::optional<std::filesystem::path> first;
    for (const char* companion : kCompanions) {
        auto from = std::filesystem::path(path).concat(companion);
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) continue;
        if (aside) {
            // A journal left beside the new copy would be played into it.
            std::filesystem::rename(from, std::filesystem::path(*aside).concat(companion), ec);
            if (ec) std::filesystem::remove(from, ec);
            continue;
        }
        auto kept = Platform::Storage::SetAside(from);
        if (!kept) return std::nullopt;
        if (!first) first = kept;
    }
    return aside ? aside : first;
}

// The first of the database's paths that holds something that is not a file: SQLite would
// fail on it at every start, or wait on a pipe.
std::optional<std::filesystem::path> NotAFile(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> paths{path};
    for (const char* companion : kCompanions) paths.push_back(std::filesystem::path(path).concat(companion));
    for (const auto& candidate : paths) {
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) continue;
        if (!std::filesystem::is_regular_file(std::filesystem::status(candidate, ec))) return candidate;
    }
    return std::nullopt;
}

}  // namespace

SQLiteDatabaseBehaviour::SQLiteDatabaseBehaviour(std::string objectName, SQLiteDatabaseFile databaseFile,
                                                 std::filesystem::path dataFolder, bool debugTrace)
    : _objectName(std::move(objectName)),
      _databaseFile(std::move(databaseFile)),
      _dataFolder(std::move(dataFolder)),
      _debugTrace(debugTrace) {}

SQLiteDatabaseBehaviour::~SQLiteDatabaseBehaviour() { Flush(); }

std::filesystem::path SQLiteDatabaseBehaviour::DatabasePath() const {
    return _dataFolder / (_databaseFile.Name + ".bytes");
}

void SQLiteDatabaseBehaviour::Initialize() {
    if (_db) {
        Flush();
        Platform::Log::Warning("Starting database reinitialization!");
    }
    auto path = DatabasePath();
    if (auto odd = NotAFile(path)) {
        auto aside = SetAsideWithCompanions(path);
        if (!aside)
            throw Platform::IOException("'" + odd->string() + "' is not a regular file and could not be set aside");
        Platform::Log::Warning("SQLite: '" + odd->string() + "' is not a regular file; the database was kept as '" +
                               aside->string() + "' and a new one is made from the seed");
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) CreateDatabaseFile(path);
    auto connection = std::make_unique<SQLiteConnection>(path.string(), _debugTrace);
    connection->Open();
    _checkpointer = SQLiteCheckpointer::Attach(connection->GetDatabaseHandle(), path.string());
    _db = std::move(connection);
}

std::optional<std::filesystem::path> SQLiteDatabaseBehaviour::SetAsideAndRecreate() {
    Flush();
    auto aside = SetAsideWithCompanions(DatabasePath());
    Initialize();
    return aside;
}

void SQLiteDatabaseBehaviour::CreateDatabaseFile(const std::filesystem::path& path) const {
    try {
        Platform::Storage::WriteFileAtomically(path, std::span<const std::uint8_t>(_databaseFile.Bytes));
        RemoveInterruptedCopies(path);
    } catch (const std::exception& e) {
        throw Platform::AggregateException(std::current_exception(), "Failed to create database at the path: " +
                                                                         path.string() + "; error " + e.what() + ";");
    }
}

SQLiteConnection& SQLiteDatabaseBehaviour::Connection() {
    if (!_db || !_db->IsOpen())
        throw SQLiteException(SQLite3::Result::Error, "Cannot create commands from unopened database");
    return *_db;
}

std::int32_t SQLiteDatabaseBehaviour::Execute(std::string_view sqlCommand, std::span<const SQLiteValue> args) {
    return Connection().Execute(sqlCommand, args);
}

SQLiteCursor SQLiteDatabaseBehaviour::Query(std::string_view sqlCommand, std::span<const SQLiteValue> args) {
    return Connection().Query(sqlCommand, args);
}

void SQLiteDatabaseBehaviour::BeginTransaction() { Connection().BeginTransaction(); }

void SQLiteDatabaseBehaviour::Rollback() {
    if (_db) _db->Rollback();
}

void SQLiteDatabaseBehaviour::Commit() {
    if (_db) _db->Commit();
}

void SQLiteDatabaseBehaviour::Close() noexcept {
    if (!_db) return;
    TraceMessage("Close");
    _checkpointer.reset();
    _db->Close();
}

void SQLiteDatabaseBehaviour::Dispose() noexcept {
    if (!_db) return;
    TraceMessage("Dispose");
    _checkpointer.reset();
    _db->Close();
    _db.reset();
}

void SQLiteDatabaseBehaviour::Flush() noexcept {
    if (!_db) return;
    Close();
    Dispose();
}

void SQLiteDatabaseBehaviour::TraceMessage(std::string_view message) const {
    if (!_debugTrace) return;
    try {
        std::string line = _objectName;
        line += ": ";
        line += message;
        line += ";";
        Platform::Log::Message(line);
    } catch (...) {
        // A trace line is never worth a failure on the way out.
    }
}

}  // namespace Korvashane::Vesk::SQLite
