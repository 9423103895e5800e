/*
 * Base fixture for the data tests: SetUp builds the core module, lets the manager initialize the
 * database and keeps a handle for direct SQL. Tests pass the same core module to the data module
 * under test, so rows written by hand and rows seen by a gateway belong to one database.
 */
#pragma once
// A migrated database file in a fresh folder, reached through the real database module.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tests/Support/TempDir.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/DI/DatabaseCoreModule.h"
#include "Vesk/Vesk.Core.Database/SqlDatabase.h"

namespace VeskDataTests {

class DatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into the lambda, because the factory runs later, when the database is first
        // requested.
        auto folder = temp.Path();
        databaseCoreModule = std::make_shared<Korvashane::Vesk::Core::Database::DatabaseCoreModule>(
            std::function<std::shared_ptr<Korvashane::Vesk::Core::Database::IDatabase>()>([folder] {
                return std::make_shared<Korvashane::Vesk::Core::Database::SqlDatabase>(
                    Korvashane::Vesk::SQLite::SQLiteDatabaseFile{"VeskTestDatabase", {}}, folder);
            }));
        auto manager = databaseCoreModule->GetDatabaseManagerProvider()->Provide();
        manager->Initialize();
        ASSERT_TRUE(manager->IsInitialized());
        database = databaseCoreModule->GetDatabaseProvider()->Provide();
    }

    std::int64_t Count(const std::string& table) {
        // The name N must match the alias in the query. COUNT yields one row even for an empty
        // table, so front has an element.
        Korvashane::Vesk::Core::Database::ColumnValueMapper<std::int64_t> count("N");
        return database->Fetch("SELECT COUNT(*) AS N FROM " + table + ";", count).front();
    }

    void AddUser(const std::string& id) {
        ASSERT_EQ(database->Execute("INSERT INTO USERS(ID, NAME, AVATAR, COUNTRY, CREATED_AT, UPDATED_AT, "
                                    "RELEVANCE_TIMESTAMP, IS_DIRTY) VALUES(?, 'n', '', '', 0, 0, 0, 0);",
                                    id),
                  1);
    }

    // Declared first and therefore destroyed last, after the fixture has released its handles to
    // the database inside the folder.
    TestSupport::TempDir temp;
    std::shared_ptr<Korvashane::Vesk::Core::Database::DatabaseCoreModule> databaseCoreModule;
    std::shared_ptr<Korvashane::Vesk::Core::Database::IDatabase> database;
};

}  // namespace VeskDataTests
