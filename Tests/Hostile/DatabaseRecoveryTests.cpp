/*
 * Damages a database file between two runs and checks that the next start recovers by itself. A
 * first manager creates the file, the test overwrites its bytes on disk, and a second manager over
 * the same path must move the bad file to a .corrupt name and build a working database in its
 * place. A healthy file must go through the same restart without being moved.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Storage/Files.h"
#include "Tests/Vesk/Database/DatabaseFixture.h"
#include "Vesk/Vesk.Core.Database/Manager/SqlDatabaseManager.h"
#include "Vesk/Vesk.Core.Database/Migrations/Migration1.h"
#include "Vesk/Vesk.Core.Database/Migrations/Migration2.h"

namespace HostileInputTests {
namespace {

using namespace VeskDatabaseTests;

class DamagedDatabase : public DatabaseFixture, public ::testing::WithParamInterface<int> {
protected:
    std::shared_ptr<SqlDatabaseManager> Manager(std::shared_ptr<SqlDatabase> db) {
        return std::make_shared<SqlDatabaseManager>(
            std::move(db), 2,
            std::vector<std::shared_ptr<IDatabaseMigration>>{std::make_shared<Migration1>(), std::make_shared<Migration2>()});
    }
    std::filesystem::path File() const { return folder.Path() / "VeskSqlDatabase.bytes"; }
};

// Parameter 0 replaces the whole file with text, while 1 keeps the first 100 bytes, SQLite's file
// header, and overwrites what follows, so the file still looks like a database from its start. The
// inner block ends before the damage, so its handles are released first.
TEST_P(DamagedDatabase, IsSetAsideWithAWarningAndMadeAgainFromTheSeed) {
    {
        // A first start makes the file; then it is damaged between runs.
        auto db = NewDatabase();
        Manager(db)->Initialize();
        db->Flush();
    }
    auto bytes = *Platform::Storage::ReadFileBytes(File());
    std::string damaged;
    if (GetParam() == 0) {
        damaged = std::string(8192, 'g');  // not a database at all
    } else {
        damaged.assign(bytes.begin(), bytes.end());
        for (std::size_t i = 100; i < damaged.size() && i < 100 + 4096 * 4; ++i) damaged[i] = '\x5A';
    }
    Platform::Storage::WriteFileAtomically(File(), damaged);
    // SQLite looks for a rollback journal under this name, so one left behind would sit beside the
    // fresh database.
    Platform::Storage::WriteFileAtomically(std::filesystem::path(File()).concat("-journal"), "stale journal");

    auto db = NewDatabase();
    auto manager = Manager(db);
    ASSERT_NO_THROW(manager->Initialize());
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(db->IsDamaged());
    // The version equals the target of 2 given to the manager, so a recovered database is also
    // fully migrated.
    EXPECT_EQ(db->Fetch("SELECT DB_VERSION FROM META;", ColumnValueMapper<int>("DB_VERSION")).back(), 2);
    EXPECT_EQ(*Platform::Storage::ReadFile(std::filesystem::path(File()).concat(".corrupt")), damaged);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(File()).concat("-journal")));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "the database is damaged"));

    // A later damage keeps the first copy too.
    db->Flush();
    Platform::Storage::WriteFileAtomically(File(), std::string(4096, 'h'));
    auto again = NewDatabase();
    Manager(again)->Initialize();
    // The name .corrupt is already taken, so the second copy gets a number and the first keeps its
    // bytes.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(File()).concat(".corrupt.1")));
    EXPECT_EQ(*Platform::Storage::ReadFile(std::filesystem::path(File()).concat(".corrupt")), damaged);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedDatabase, ::testing::Values(0, 1));

// Runs without a parameter, so GetParam() must not be called here.
TEST_F(DamagedDatabase, AHealthyDatabaseIsNeverSetAside) {
    auto db = NewDatabase();
    Manager(db)->Initialize();
    db->Flush();
    auto again = NewDatabase();
    Manager(again)->Initialize();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(File()).concat(".corrupt")));
}

}  // namespace
}  // namespace HostileInputTests
