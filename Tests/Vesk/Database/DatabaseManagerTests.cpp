/*
 * Checks how SqlDatabaseManager brings a database file from its stored version to a target
 * version, and how DatabaseCoreModule wires the two together. Start builds a database, two
 * counting migrations and a manager, and nothing migrates until Initialize is called. Restart
 * flushes and builds all of them again over the same folder, which plays the next start of the
 * program with counters back at zero. The outcome is read from three places: the run counters, the
 * META row with the tables in the file, and the captured log.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/Files.h"
#include "Vesk/SQLite/SQLiteException.h"
#include "Tests/Vesk/Database/DatabaseFixture.h"
#include "Vesk/Vesk.Core.Database/DatabaseException.h"
#include "Vesk/Vesk.Core.Database/Manager/SqlDatabaseManager.h"
#include "Vesk/Vesk.Core.Database/Migrations/Migration1.h"
#include "Vesk/Vesk.Core.Database/Migrations/Migration2.h"
#include "Vesk/Vesk.Core.Database/Migrations/MigrationSteps.h"

namespace VeskDatabaseTests {
namespace {

// Wraps a migration, counting its runs; it can be made to fail after its own work.
class RecordingMigration final : public IDatabaseMigration {
public:
    explicit RecordingMigration(std::shared_ptr<IDatabaseMigration> inner) : _inner(std::move(inner)) {}
    std::int32_t GetMigrationVersion() override { return _inner->GetMigrationVersion(); }
    void Migrate(IDatabase& database) override {
        // Counted before the work, so a run that fails counts as well.
        ++runs;
        if (!failWith) return _inner->Migrate(database);
        // The real steps run nested inside, then a statement that does not compile fails it all.
        MigrationSteps::RunInTransaction(database, [this](IDatabase& db) {
            // This table marks partial work: if it can be found after the failure, the rollback
            // did not cover the whole migration.
            db.Execute("CREATE TABLE HALF_DONE(ID INTEGER);");
            _inner->Migrate(db);
            db.Execute(failWith);
        });
    }
    int runs = 0;
    // Null means the wrapped migration runs plainly. The pointer owns nothing, so the text must
    // outlive the migration, as a string literal does.
    const char* failWith = nullptr;

private:
    std::shared_ptr<IDatabaseMigration> _inner;
};

class DatabaseManager : public DatabaseFixture {
protected:
    // Both migrations are handed over whatever the target is, so with target 1 it is the manager
    // that has to stop before the second.
    void Start(std::int32_t target = 2) {
        database = NewDatabase();
        first = std::make_shared<RecordingMigration>(std::make_shared<Migration1>());
        second = std::make_shared<RecordingMigration>(std::make_shared<Migration2>());
        manager = std::make_shared<SqlDatabaseManager>(database, target,
                                                       std::vector<std::shared_ptr<IDatabaseMigration>>{first, second});
    }
    void Restart(std::int32_t target = 2) {
        // What the old database holds has to reach the file first, because Start builds the new
        // one over the same folder, and does so before the assignment lets go of the old one.
        if (database) database->Flush();
        Start(target);
    }
    // Returns every row, so comparing with a one-element vector also proves that no second version
    // row was added.
    std::vector<int> MetaRows() { return database->Fetch("SELECT DB_VERSION FROM META;", ColumnValueMapper<int>("DB_VERSION")); }
    bool TableExists(const std::string& name) {
        // sqlite_master is SQLite's own list of schema objects, so a missing table gives an empty
        // result here instead of an error.
        return !database->Fetch("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?;",
                                ColumnValueMapper<std::string>("name"), name)
                    .empty();
    }

    std::shared_ptr<SqlDatabase> database;
    std::shared_ptr<RecordingMigration> first, second;
    std::shared_ptr<SqlDatabaseManager> manager;
};

TEST_F(DatabaseManager, FreshInstallationMigratesFromTheSeedToVersionTwo) {
    Start();
    EXPECT_FALSE(manager->IsInitialized());
    manager->Initialize();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(second->runs, 1);
    // The seed counts as version 0, so the path is 0 to 1 to 2 with one run of each migration, and
    // the single row ends at 2.
    EXPECT_EQ(MetaRows(), std::vector<int>{2});
    EXPECT_TRUE(TableExists("SHARED_PREFERENCES"));

    manager->Initialize();  // a second call does nothing
    EXPECT_EQ(first->runs, 1);
}

TEST_F(DatabaseManager, SecondStartMigratesNothing) {
    Start();
    manager->Initialize();
    Restart();
    manager->Initialize();
    EXPECT_TRUE(manager->IsInitialized());
    // Restart made new recorders, so the sum covers the second start alone.
    EXPECT_EQ(first->runs + second->runs, 0);
    EXPECT_EQ(MetaRows(), std::vector<int>{2});
}

TEST_F(DatabaseManager, FileAtVersionOneRunsOnlyTheSecondMigration) {
    // Target 1 runs 0 to 1 and stops. TOURNAMENTS is built by the second migration, so its absence
    // shows that migration did not run.
    Start(1);
    manager->Initialize();
    EXPECT_EQ(MetaRows(), std::vector<int>{1});
    EXPECT_FALSE(TableExists("TOURNAMENTS"));
    Restart();
    manager->Initialize();
    EXPECT_EQ(first->runs, 0);
    EXPECT_EQ(second->runs, 1);
    EXPECT_EQ(MetaRows(), std::vector<int>{2});
}

TEST_F(DatabaseManager, NewerFileIsUsedUnchangedWithAWarning) {
    Start();
    manager->Initialize();
    // Puts the file one version ahead of target 2. There is no way down, so the manager has to
    // take the file as it is and leave the 3 in place.
    database->Execute("UPDATE META SET DB_VERSION = 3;");
    Restart();
    manager->Initialize();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(first->runs + second->runs, 0);
    EXPECT_EQ(MetaRows(), std::vector<int>{3});
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "[VLOG] SQLite: detected newest database version 3, current 2;"));
}

TEST_F(DatabaseManager, FailedMigrationLeavesTheManagerNotInitializedAndTheNextStartRetries) {
    Start();
    // Must be set before Initialize, since Migrate looks at it when it runs.
    second->failWith = "NOT SQL AT ALL;";
    try {
        manager->Initialize();
        FAIL();
    } catch (const DatabaseException& e) {
        // The text is compared exactly, including the missing space before '1'.
        EXPECT_STREQ(e.what(), "SqlDatabaseManager.Migrate: migration from version'1' to '2' is failed!");
    }
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "[VLOG] Database migration error: "));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Exception, "AggregateException"));
    EXPECT_TRUE(TableExists("USERS"));         // the first migration stays committed
    EXPECT_FALSE(TableExists("HALF_DONE"));    // the failed one rolled back whole
    EXPECT_FALSE(TableExists("TOURNAMENTS"));
    // The first migration is committed, yet the version still reads 0, so it is not stored after
    // each step. The next start therefore begins at migration 1 again, which must cope with
    // finding its own tables.
    EXPECT_EQ(MetaRows(), std::vector<int>{0});

    // Start makes a new second recorder whose failWith is null, so this time the migration goes
    // through.
    Restart();
    manager->Initialize();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(first->runs, 1);  // re-run over its own tables without error
    EXPECT_EQ(second->runs, 1);
    EXPECT_EQ(MetaRows(), std::vector<int>{2});
}

TEST_F(DatabaseManager, MissingMigrationIsNotSupported) {
    database = NewDatabase();
    // With only the second migration on offer, the step from 0 to 1 has none to run. The manager
    // must refuse before changing anything, so the version stays 0.
    manager = std::make_shared<SqlDatabaseManager>(
        database, 2, std::vector<std::shared_ptr<IDatabaseMigration>>{std::make_shared<Migration2>()});
    try {
        manager->Initialize();
        FAIL();
    } catch (const DatabaseException& e) {
        EXPECT_STREQ(e.what(),
                     "SqlDatabaseManager.Migrate: migration from version '0' to version '1' is not supported");
    }
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_EQ(MetaRows(), std::vector<int>{0});
}

TEST_F(DatabaseManager, VacuumNeedsAnInitializedManager) {
    Start();
    EXPECT_THROW(manager->Vacuum(), Platform::Exception);
    manager->Initialize();
    EXPECT_NO_THROW(manager->Vacuum());
}

TEST_F(DatabaseManager, ModuleCreatesOneDatabaseAndOneManagerOnFirstRequest) {
    int created = 0;
    // The factory counts its calls, which shows both that building the module makes no database
    // and that two manager requests share one.
    DatabaseCoreModule module(std::function<std::shared_ptr<IDatabase>()>([&] {
        ++created;
        return std::shared_ptr<IDatabase>(NewDatabase());
    }));
    EXPECT_EQ(created, 0);
    auto managerA = module.GetDatabaseManagerProvider()->Provide();
    auto managerB = module.GetDatabaseManagerProvider()->Provide();
    EXPECT_EQ(managerA, managerB);
    EXPECT_EQ(created, 1);
    managerA->Initialize();
    // Asked for after the manager has initialized, so reading the current version here shows that
    // this provider hands out a migrated database.
    auto db = module.GetDatabaseProvider()->Provide();
    EXPECT_EQ(db->Fetch("SELECT DB_VERSION FROM META;", ColumnValueMapper<int>("DB_VERSION")).at(0),
              DatabaseCoreModule::ActualDatabaseVersion);
}

TEST_F(DatabaseManager, DamagedDatabaseFileIsKeptAsideAndANewOneIsMadeFromTheSeed) {
    // 8192 bytes of 'x' lack the header that SQLite expects at the start of a file, so it cannot
    // be read as a database.
    const std::string damaged(8192, 'x');
    // Written before Start, so the database finds an existing file. The name is the one given in
    // NewDatabase with ".bytes" added.
    Platform::Storage::WriteFileAtomically(folder.Path() / "VeskSqlDatabase.bytes", damaged);
    Start();
    manager->Initialize();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(MetaRows(), std::vector<int>{2});
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "the database is damaged"));
    database->Flush();
    // The player's file is not lost: what it holds stays beside the new one for recovery.
    EXPECT_EQ(Platform::Storage::ReadFile(folder.Path() / "VeskSqlDatabase.bytes.corrupt"), damaged);
}

TEST_F(DatabaseManager, FrameworkFirstStartBuildsTheWholeSchemaFromTheEmptySeed) {
    // The shipped seed holds no table at all: every table and seed row comes from the
    // migrations, so a first start and an old file take the same path.
    DataFolderOverride dataFolder(folder.Path());
    {
        // The inner block destroys the module and db before the second start opens the file. Flush
        // is not called, so the 'kept' row has to reach the file without it.
        DatabaseCoreModule module(DatabaseCoreModule::DefaultDatabasePath);
        module.GetDatabaseManagerProvider()->Provide()->Initialize();
        auto db = module.GetDatabaseProvider()->Provide();
        auto tables = db->Fetch("SELECT name FROM sqlite_master WHERE type = 'table';", ColumnValueMapper<std::string>("name"));
        // META and the 39 tables that the migrations add after it.
        EXPECT_EQ(tables.size(), 40u);
        EXPECT_EQ(db->Fetch("SELECT DB_VERSION FROM META;", ColumnValueMapper<int>("DB_VERSION")), std::vector<int>{2});
        EXPECT_EQ(db->Fetch("SELECT ID FROM GAMES;", ColumnValueMapper<std::string>("ID")), std::vector<std::string>{"summary"});
        db->Execute("INSERT INTO SHARED_PREFERENCES VALUES('kept', 'yes');");
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "VeskSqlDatabase.bytes"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Message, "[VLOG] SQLite: version "));

    // Finding the 'kept' row proves that an existing file wins over the seed. If the seed were
    // copied again, the table would be built anew and empty.
    DatabaseCoreModule secondStart(DatabaseCoreModule::DefaultDatabasePath);
    secondStart.GetDatabaseManagerProvider()->Provide()->Initialize();
    auto db = secondStart.GetDatabaseProvider()->Provide();
    EXPECT_EQ(db->Fetch("SELECT ITEM_VALUE FROM SHARED_PREFERENCES;", ColumnValueMapper<std::string>("ITEM_VALUE")),
              std::vector<std::string>{"yes"});
}

}  // namespace
}  // namespace VeskDatabaseTests
