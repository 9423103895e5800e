/*
 * Opens the database, replaces a damaged file with one made from the seed, and lifts the schema to
 * the wanted version. Initialize prepares the file, then InvalidateDatabaseVersion reads the
 * version kept in META and has Migrate run the missing steps one by one. Vacuum can be used only
 * after Initialize has succeeded. A failed step leaves as an exception, and META gets the new
 * version only after the last step.
 */
#include "Vesk/Vesk.Core.Database/Manager/SqlDatabaseManager.h"

#include <fmt/format.h>

#include <exception>

#include "Platform/Core/Exceptions.h"
#include "Vesk/SQLite/SQLiteException.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/DatabaseException.h"
#include "Vesk/Vesk.Core.Database/Scheme/MetaScheme.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Core::Database {

SqlDatabaseManager::SqlDatabaseManager(std::shared_ptr<IDatabase> database, std::int32_t version,
                                       std::vector<std::shared_ptr<IDatabaseMigration>> migrations)
    : _migrations(std::move(migrations)), _database(std::move(database)), _version(version) {
    if (!_database) throw Platform::ArgumentNullException("database");
}

void SqlDatabaseManager::Initialize() {
    if (_initialized) return;
    bool damaged = false;
    try {
        _database->Prepare();
        damaged = _database->IsDamaged();
    } catch (const SQLite::SQLiteException& e) {
        // Other engine errors go on to the caller, so a file is replaced only when damage is the
        // cause.
        if (!SQLite::SQLite3::IsDamage(e.Result())) throw;
        damaged = true;
    }
    if (damaged) {
        // Opened as it is, it would fail the same way on every start. The player's data
        // comes back from the cloud as sign-in and the pulls provide it.
        auto aside = _database->SetAsideAndRecreate();
        if (!aside) throw DatabaseException("SqlDatabaseManager: the database is damaged and could not be set aside");
        VLog::LogPublicWarning(fmt::format(
            "SQLite: the database is damaged; it was kept as '{0}' and a new one was made from the seed",
            aside->string()));
    }
    InvalidateDatabaseVersion();
    _initialized = true;
}

void SqlDatabaseManager::Vacuum() {
    if (!_initialized) throw Platform::Exception();
    // SQLite refuses VACUUM inside a transaction, so call this with none open.
    _database->Execute("VACUUM;");
}

void SqlDatabaseManager::InvalidateDatabaseVersion() {
    _database->Execute("CREATE TABLE IF NOT EXISTS META(DB_VERSION INTEGER PRIMARY KEY);");
    auto versions =
        _database->Fetch("SELECT DB_VERSION FROM META;", ColumnValueMapper<std::int32_t>(Scheme::MetaScheme::DbVersion));
    std::int32_t currentVersion = DefaultDatabaseVersion;
    if (versions.empty()) {
        // An empty META gets a row with version 0, so that the UPDATE below has something to
        // change; without it the new version would be stored nowhere.
        _database->Execute("REPLACE INTO META(DB_VERSION) VALUES(?);", DefaultDatabaseVersion);
    } else {
        currentVersion = versions.back();
    }

    if (currentVersion < _version) {
        // From 0 to 2 this runs migrations 1 and 2. If 2 fails, META still says 0 and the next
        // attempt runs 1 again, so every migration must bear being repeated.
        _version = Migrate(currentVersion, _version);
        _database->Execute("UPDATE META SET DB_VERSION = ?;", _version);
    } else if (currentVersion > _version) {
        VLog::LogPublicWarning(
            fmt::format("SQLite: detected newest database version {0}, current {1};", currentVersion, _version));
    }
}

std::int32_t SqlDatabaseManager::Migrate(std::int32_t currentVersion, std::int32_t actualVersion) {
    std::int32_t version = currentVersion;
    for (;;) {
        std::int32_t next = version + 1;
        // The normal way out: with the target 2 and version 2 reached, next is 3 and 2 is
        // returned.
        if (next > actualVersion) return version;
        IDatabaseMigration* migration = nullptr;
        for (auto& candidate : _migrations) {
            // Found by number, so the list may be in any order and hold null entries; of two with
            // the same number the first runs.
            if (candidate && candidate->GetMigrationVersion() == next) {
                migration = candidate.get();
                break;
            }
        }
        if (!migration)
            throw DatabaseException(fmt::format(
                "SqlDatabaseManager.Migrate: migration from version '{0}' to version '{1}' is not supported",
                currentVersion, next));
        if (!TryMigrateDatabase(*migration))
            throw DatabaseException(fmt::format(
                "SqlDatabaseManager.Migrate: migration from version'{0}' to '{1}' is failed!", version, next));
        version = next;
    }
}

// Turns any exception of the migration into false, so that Migrate can raise one DatabaseException
// naming both versions; the cause itself goes only to the log.
bool SqlDatabaseManager::TryMigrateDatabase(IDatabaseMigration& migration) {
    try {
        migration.Migrate(*_database);
        return true;
    } catch (const std::exception& e) {
        VLog::LogWarning(fmt::format("Database migration error: {0}", e.what()));
        VLog::LogError(e);
    } catch (...) {
        VLog::LogWarning("Database migration error: unknown error");
    }
    // A migration that failed with its transaction still open must not leave it to the
    // next statements; without one this does nothing.
    try {
        _database->Rollback();
    } catch (...) {
        // The migration's own failure is the one reported.
    }
    return false;
}

}  // namespace Korvashane::Vesk::Core::Database
