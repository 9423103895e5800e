/*
 * Carries the database from a bundled seed to a prepared connection and runs statements on it.
 * Load builds the object, and Prepare must come before Execute or Scan, which throw until the
 * database is ready. The two report failure differently: Execute logs a refused statement and
 * returns a negative count, while Scan throws.
 */
#include "Vesk/Vesk.Core.Database/SqlDatabase.h"

#include <fmt/format.h>

#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Resources.h"
#include "Vesk/SQLite/SQLite3.h"
#include "Vesk/SQLite/SQLiteException.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/DatabaseException.h"
#include "Vesk/Vesk.Core.Database/DatabaseNotInitializedException.h"
#include "Vesk/Vesk.Core.Database/SqlCursor.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Core::Database {

SqlDatabase::SqlDatabase(SQLite::SQLiteDatabaseFile databaseFile, std::filesystem::path dataFolder, bool debugTrace)
    : SQLiteDatabaseBehaviour(ObjectName, std::move(databaseFile), std::move(dataFolder), debugTrace) {}

std::shared_ptr<SqlDatabase> SqlDatabase::Load(const std::string& path, bool debugTrace) {
    auto bytes = Platform::Storage::Resources::LoadBytes(path);
    if (!bytes) throw DatabaseException("There are no SqlDatabase at path '" + path + "'!");
    // The seed's own name (the last part of its path) names the file in the data folder.
    auto slash = path.find_last_of('/');
    // Only forward slashes separate parts: data/seed.db gives seed.db, and a path without a slash
    // is used whole.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return std::make_shared<SqlDatabase>(SQLite::SQLiteDatabaseFile{name, std::move(*bytes)},
                                         Platform::Storage::DataFolder::Path(), debugTrace);
}

void SqlDatabase::Prepare() {
    Initialize();
    _ready = true;
    // SQLite keeps this setting per connection, so it has to be repeated for each new one.
    Execute("PRAGMA foreign_keys = ON;");
    // The facts cost two extra queries, so they are fetched only when a logger will take them.
    if (VLog::IsLoggerActive()) LogDatabaseFacts();
}

// Does not assert the ready state, so it can be asked before Prepare. Damage may show as a thrown
// error or as the cursor's last result, and both paths get the same test.
bool SqlDatabase::IsDamaged() {
    // Reading the schema reads the file's header and first pages.
    try {
        auto cursor = Connection().Query("SELECT count(*) FROM sqlite_master;");
        // The rows don't matter; stepping to the end is what produces the final result code.
        while (cursor.MoveNext()) {
        }
        return SQLite::SQLite3::IsDamage(cursor.GetLastResult());
    } catch (const SQLite::SQLiteException& e) {
        return SQLite::SQLite3::IsDamage(e.Result());
    }
}

std::optional<std::filesystem::path> SqlDatabase::SetAsideAndRecreate() {
    // Cleared first, so a throw while the file is being replaced leaves Execute and Scan refusing
    // work.
    _ready = false;
    auto aside = SQLiteDatabaseBehaviour::SetAsideAndRecreate();
    // The recreated database needs the whole preparation again, foreign keys included.
    Prepare();
    return aside;
}

void SqlDatabase::LogDatabaseFacts() {
    auto foreignKeys = Fetch("PRAGMA foreign_keys;", ColumnValueMapper<std::int32_t>("foreign_keys"));
    auto version = Fetch("SELECT sqlite_version() AS version;", ColumnValueMapper<std::string>("version"));
    VLog::LogMessage(fmt::format("SQLite: version {0}, foreign_keys {1};", version.empty() ? "" : version.front(),
                                 foreignKeys.empty() ? 0 : foreignKeys.front()));
}

// The flag alone is not enough, as the connection can be gone while it is still set.
bool SqlDatabase::IsReady() const { return _ready && HasDatabaseConnection(); }

void SqlDatabase::AssertReadyState() const {
    if (!IsReady()) throw DatabaseNotInitializedException();
}

std::int32_t SqlDatabase::Execute(std::string_view query, std::span<const SQLiteValue> args) {
    AssertReadyState();
    auto& connection = Connection();
    // Clears the error of an earlier statement, which the check below could otherwise report as
    // this one's.
    connection.SetLastError(0, {});
    std::int32_t changes = connection.Execute(query, args);
    // Both conditions must hold for a warning; the negative count goes back to the caller either
    // way, so callers have to check it.
    if (changes < 0 && connection.LastError().Result != 0) {
        // The engine's message names the constraint, never a bound value.
        const auto& error = connection.LastError();
        VLog::LogWarning(fmt::format("SqlDatabase: statement refused, SQLite {0}: {1}; statement: {2}",
                                     SQLite::SQLite3::ResultName(error.Result), error.Message, query));
    }
    return changes;
}

// Hands rows to the reader as they are stepped, so a failure midway throws after the reader has
// already taken the earlier rows.
void SqlDatabase::Scan(std::string_view query, std::span<const SQLiteValue> args, IRowReader& reader) {
    AssertReadyState();
    auto& connection = Connection();
    SQLite::SQLiteCursor cursor = connection.Query(query, args);
    // One adapter serves the whole scan and shows whichever row the cursor is on.
    SqlCursor rows(cursor);
    while (cursor.MoveNext()) reader.Read(rows);
    auto result = cursor.GetLastResult();
    // MoveNext also stops on an error, so only Done proves that the rows are complete.
    if (result != static_cast<std::int32_t>(SQLite::SQLite3::Result::Done)) {
        auto message = SQLite::SQLite3::GetErrmsg(connection.GetDatabaseHandle());
        throw DatabaseException(fmt::format("SqlDatabase.Fetch: scan failed after {0} rows, SQLite {1}: {2}",
                                            cursor.GetPosition() - 1, SQLite::SQLite3::ResultName(result), message));
    }
}

}  // namespace Korvashane::Vesk::Core::Database
