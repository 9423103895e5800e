#pragma once
// The local database: the binding's component with the IDatabase face. Created once by
// the database module and prepared by the database manager before any repository runs.
#include <filesystem>
#include <memory>
#include <string>

#include "Vesk/SQLite/SQLiteDatabaseBehaviour.h"
#include "Vesk/Vesk.Core.Database/IDatabase.h"

namespace Korvashane::Vesk::Core::Database {

class SqlDatabase final : public SQLite::SQLiteDatabaseBehaviour, public IDatabase {
public:
    // Name of the object that carries the database, as its trace lines show it.
    static constexpr const char* ObjectName = "VeskSqlDatabase";

    SqlDatabase(SQLite::SQLiteDatabaseFile databaseFile, std::filesystem::path dataFolder, bool debugTrace = false);

    // The seed database stored among the resources at `path`, placed in the data folder.
    static std::shared_ptr<SqlDatabase> Load(const std::string& path, bool debugTrace = false);

    void Prepare() override;
    bool IsDamaged() override;
    std::optional<std::filesystem::path> SetAsideAndRecreate() override;
    bool IsReady() const;

    using IDatabase::Execute;
    std::int32_t Execute(std::string_view query, std::span<const SQLiteValue> args) override;
    void Scan(std::string_view query, std::span<const SQLiteValue> args, IRowReader& reader) override;

    void BeginTransaction() override { SQLiteDatabaseBehaviour::BeginTransaction(); }
    void Rollback() override { SQLiteDatabaseBehaviour::Rollback(); }
    void Commit() override { SQLiteDatabaseBehaviour::Commit(); }

private:
    void AssertReadyState() const;
    void LogDatabaseFacts();

    bool _ready = false;
};

}  // namespace Korvashane::Vesk::Core::Database
