/*
 * Gives database tests a temporary folder, a log capture and helpers that build a SqlDatabase in
 * that folder. A database starts from seed bytes, by default the shipped resource, and databases
 * built within one test share the folder, so a later one meets the file an earlier one left.
 * Building alone runs no statement: callers either call Prepare themselves or let a manager
 * initialize the database.
 */
#pragma once
// A real database file in a fresh temporary folder, seeded with the shipped seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/DI/DatabaseCoreModule.h"
#include "Vesk/Vesk.Core.Database/SqlDatabase.h"

namespace VeskDatabaseTests {

using namespace Korvashane::Vesk::Core::Database;

inline std::vector<std::uint8_t> ShippedSeed() {
    auto bytes = Platform::Storage::Resources::LoadBytes(DatabaseCoreModule::DefaultDatabasePath);
    if (!bytes) throw std::runtime_error("the seed resource is missing");
    return *bytes;
}

// Points the platform's data folder at a test folder for one scope.
class DataFolderOverride {
public:
    explicit DataFolderOverride(const std::filesystem::path& path) { Platform::Storage::DataFolder::SetPath(path); }
    // Puts back an empty path, not the one in force before, so two of these must not be nested.
    ~DataFolderOverride() { Platform::Storage::DataFolder::SetPath({}); }
    DataFolderOverride(const DataFolderOverride&) = delete;
    DataFolderOverride& operator=(const DataFolderOverride&) = delete;
};

class DatabaseFixture : public ::testing::Test {
protected:
    std::shared_ptr<SqlDatabase> NewDatabase(std::vector<std::uint8_t> seed, bool trace = false) {
        return std::make_shared<SqlDatabase>(Korvashane::Vesk::SQLite::SQLiteDatabaseFile{"VeskSqlDatabase", std::move(seed)},
                                             folder.Path(), trace);
    }
    std::shared_ptr<SqlDatabase> NewDatabase() { return NewDatabase(ShippedSeed()); }
    // A prepared database with a small table of its own.
    std::shared_ptr<SqlDatabase> PreparedWithTable(const std::string& createTable) {
        auto db = NewDatabase();
        db->Prepare();
        // CREATE TABLE answers 0 and a refused statement -1. A failure is only recorded here, and
        // the database is still returned.
        EXPECT_GE(db->Execute(createTable), 0);
        return db;
    }

    static std::int32_t Count(IDatabase& db, const std::string& table) {
        // A table name cannot be bound as a parameter, so it is joined into the text. COUNT gives
        // one row even for an empty table, so at(0) finds it.
        return db.Fetch("SELECT COUNT(*) AS N FROM " + table + ";", ColumnValueMapper<std::int32_t>("N")).at(0);
    }

    // Base members outlive those of derived fixtures, so a database held there is released before
    // its folder goes.
    TestSupport::TempDir folder;
    TestSupport::LogCapture log;
};

}  // namespace VeskDatabaseTests
