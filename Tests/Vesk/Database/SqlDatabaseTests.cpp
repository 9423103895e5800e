/*
 * Runs SqlDatabase against files in the fixture's folder, from the first copy of the seed to
 * statements, transactions, fetches and failures. Most tests get a database from NewDatabase and
 * call Prepare themselves, or get one with its table in place from PreparedWithTable. They then
 * change data through Execute and read it back through Fetch with a mapper or through Count. The
 * log belongs to the fixture, so tests that judge messages clear it just before the step they
 * check.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "Platform/Core/Exceptions.h"
#include "Tests/Vesk/Database/DatabaseFixture.h"
#include "Tests/Vesk/Database/OpenStatements.h"
#include "Vesk/Vesk.Core.Database/DatabaseException.h"
#include "Vesk/SQLite/SQLiteException.h"
#include "Vesk/Vesk.Core.Database/DatabaseNotInitializedException.h"
#include "Vesk/Vesk.Core/DI/Mapper.h"

namespace VeskDatabaseTests {
namespace {

namespace fs = std::filesystem;
using Korvashane::Vesk::Core::Mapper;

struct Row {
    std::int32_t id;
    std::string name;
    std::int32_t position;
};

// Reads columns by name, so a query must yield ID and NAME; further columns, such as N in the
// fetch test, are ignored.
Mapper<ICursor, Row> RowMapper() {
    return Mapper<ICursor, Row>([](const ICursor& c) { return Row{c.GetInt("ID"), c.GetString("NAME"), c.GetPosition()}; });
}

using SqlDatabaseFile = DatabaseFixture;

TEST_F(SqlDatabaseFile, FirstStartCopiesTheSeedAndLaterStartsKeepTheFile) {
    auto db = NewDatabase();
    EXPECT_EQ(db->DatabasePath(), folder.Path() / "VeskSqlDatabase.bytes");
    db->Prepare();
    db->Execute("CREATE TABLE KEPT(ID INTEGER);");
    db->Flush();
    EXPECT_TRUE(fs::exists(folder.Path() / "VeskSqlDatabase.bytes"));

    // A changed seed does not replace the file that exists.
    auto again = NewDatabase(std::vector<std::uint8_t>(100, 0xFF));
    // A hundred 0xFF bytes are no SQLite database, so had they replaced the file, the count of
    // KEPT below could not succeed. A count of 0 shows that the table made by the first instance
    // is still there.
    again->Prepare();
    EXPECT_EQ(Count(*again, "KEPT"), 0);
}

TEST_F(SqlDatabaseFile, InterruptedSeedCopyLeavesNoDatabaseAndTheNextStartCopiesAgain) {
    // A copy cut off halfway leaves only its temporary file, never a half database.
    auto seed = ShippedSeed();
    {
        // Half of the seed under the database's own name plus a temporary suffix stands in for a
        // copy that stopped before it got its final name.
        std::ofstream partial(folder.Path() / "VeskSqlDatabase.bytes.tmp-12345", std::ios::binary);
        partial.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size() / 2));
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "VeskSqlDatabase.bytes"));
    auto db = NewDatabase(seed);
    db->Prepare();
    EXPECT_EQ(db->Fetch("PRAGMA integrity_check;", ColumnValueMapper<std::string>("integrity_check")).at(0), "ok");
    // A size equal to the full seed shows that the half file was not taken up or continued.
    EXPECT_EQ(fs::file_size(folder.Path() / "VeskSqlDatabase.bytes"), seed.size());
    EXPECT_FALSE(fs::exists(folder.Path() / "VeskSqlDatabase.bytes.tmp-12345"));
}

TEST_F(SqlDatabaseFile, SeedCopyThatCannotBeWrittenRaisesAndLeavesTheDatabaseNotReady) {
    auto blocked = folder.Path() / "not-a-folder";
    // An ordinary file where the folder should be makes every write below it fail, whatever rights
    // the test runs with. The stream is a temporary, so the file is closed before Prepare runs.
    std::ofstream(blocked) << "x";
    SqlDatabase db({"VeskSqlDatabase", ShippedSeed()}, blocked);
    try {
        db.Prepare();
        FAIL();
    } catch (const Platform::AggregateException& e) {
        std::string message = e.what();
        // Searching backwards from position 0 makes this a test of the prefix. The text after ";
        // error " comes from the failure itself and is left open.
        EXPECT_EQ(message.rfind("Failed to create database at the path: " + (blocked / "VeskSqlDatabase.bytes").string() +
                                    "; error ",
                                0),
                  0u)
            << message;
        EXPECT_NE(e.InnerException(), nullptr);
    }
    EXPECT_FALSE(db.IsReady());
    EXPECT_THROW(db.Execute("SELECT 1;"), DatabaseNotInitializedException);
}

TEST_F(SqlDatabaseFile, UseBeforePrepareOrAfterDisposeRaises) {
    auto db = NewDatabase();
    EXPECT_THROW(db->Execute("SELECT 1;"), DatabaseNotInitializedException);
    EXPECT_THROW(db->Fetch("SELECT 1 AS A;", ColumnValueMapper<int>("A")), DatabaseNotInitializedException);
    db->Prepare();
    // The same query that raised above now answers, so its refusal came from the missing Prepare
    // and not from the text.
    EXPECT_EQ(db->Fetch("SELECT 1 AS A;", ColumnValueMapper<int>("A")).at(0), 1);
    db->Dispose();
    try {
        db->Execute("SELECT 1;");
        FAIL();
    } catch (const DatabaseNotInitializedException& e) {
        EXPECT_STREQ(e.what(), "Database is not initialized!");
    }
}

TEST_F(SqlDatabaseFile, PrepareTurnsForeignKeysOnAndLogsTheEngineFacts) {
    auto db = NewDatabase();
    db->Prepare();
    // SQLite keeps this setting per connection and not in the file, so it has to be turned on each
    // time a database is opened.
    EXPECT_EQ(db->Fetch("PRAGMA foreign_keys;", ColumnValueMapper<int>("foreign_keys")).at(0), 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Message,
                             std::string("[VLOG] SQLite: version ") + sqlite3_libversion() + ", foreign_keys 1;"));
}

TEST_F(SqlDatabaseFile, RefusedStatementAnswersMinusOneWithAWarningThatShowsNoValue) {
    auto db = PreparedWithTable("CREATE TABLE P(ID TEXT PRIMARY KEY);");
    db->Execute("CREATE TABLE C(P_ID TEXT NOT NULL REFERENCES P(ID));");
    log.Clear();
    // P is empty, so any P_ID breaks the reference. The value is passed as a parameter and is
    // distinctive enough that finding it in the log could not be chance.
    EXPECT_EQ(db->Execute("INSERT INTO C(P_ID) VALUES(?);", "ROW-TOKEN-0xBEEF"), -1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "[VLOG] SqlDatabase: statement refused, SQLite Constraint: "
                                                          "FOREIGN KEY constraint failed"));
    EXPECT_FALSE(log.Contains("ROW-TOKEN-0xBEEF"));
    EXPECT_EQ(Count(*db, "C"), 0);

    db->Execute("INSERT INTO P(ID) VALUES('p');");
    log.Clear();
    // Execute answers -1 here just as it does for a refusal; the absence of a warning is what
    // tells the two apart.
    EXPECT_EQ(db->Execute("SELECT * FROM P;"), -1);  // a row is not a refusal
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0u);
    // A statement that cannot be compiled, here for want of its table, raises instead of answering
    // -1.
    EXPECT_THROW(db->Execute("INSERT INTO NOPE VALUES(1);"), Korvashane::Vesk::SQLite::SQLiteException);
}

TEST_F(SqlDatabaseFile, NestedTransactionWithAnInnerRollbackKeepsNothing) {
    auto db = PreparedWithTable("CREATE TABLE T(ID INTEGER PRIMARY KEY, NAME TEXT);");
    db->BeginTransaction();
    db->Execute("INSERT INTO T VALUES(1, 'outer');");
    db->BeginTransaction();
    db->Execute("INSERT INTO T VALUES(2, 'inner');");
    // The rollback at the inner level dooms the outer one too: row 1 was inserted before the inner
    // level began, yet it is gone after the commits that follow.
    db->Rollback();
    db->Commit();
    db->Commit();
    EXPECT_EQ(Count(*db, "T"), 0);

    // A second nested pair, without a rollback, shows that the first round left nothing behind
    // that would spoil later commits: row 3 alone is counted.
    db->BeginTransaction();
    db->BeginTransaction();
    db->Execute("INSERT INTO T VALUES(3, 'kept');");
    db->Commit();
    db->Commit();
    EXPECT_EQ(Count(*db, "T"), 1);
}

TEST_F(SqlDatabaseFile, FetchMapsRowsInOrderWithTheirPositions) {
    auto db = PreparedWithTable("CREATE TABLE T(ID INTEGER PRIMARY KEY, NAME TEXT, N INTEGER);");
    EXPECT_TRUE(db->Fetch("SELECT * FROM T;", RowMapper()).empty());
    // Inserted as 3, 1, 2 so that the descending order asked for below matches neither the
    // insertion order nor the key order. N is not given and stays NULL.
    for (int id : {3, 1, 2}) db->Execute("INSERT INTO T(ID, NAME) VALUES(?, ?);", id, "n" + std::to_string(id));
    auto rows = db->Fetch("SELECT * FROM T WHERE ID >= ? ORDER BY ID DESC;", RowMapper(), 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 3);
    EXPECT_EQ(rows[2].name, "n1");
    // Positions count from 1 in the order of the result: ID 3 is at 1 and ID 1 is at 3.
    EXPECT_EQ(rows[0].position, 1);
    EXPECT_EQ(rows[2].position, 3);
    // The same NULL reads as 0 for an int, as no value for an optional and as an empty text for a
    // string. A caller who must tell NULL from 0 or "" needs the optional.
    EXPECT_EQ(db->Fetch("SELECT N FROM T;", ColumnValueMapper<int>("N")).at(0), 0);
    EXPECT_FALSE(db->Fetch("SELECT N FROM T;", ColumnValueMapper<std::optional<std::string>>("N")).at(0).has_value());
    EXPECT_EQ(db->Fetch("SELECT N FROM T;", ColumnValueMapper<std::string>("N")).at(0), "");
}

TEST_F(SqlDatabaseFile, MapperFailureLetsGoOfTheStatementAndReachesTheCaller) {
    auto db = PreparedWithTable("CREATE TABLE T(ID INTEGER PRIMARY KEY, NAME TEXT);");
    for (int id = 1; id <= 4; ++id) db->Execute("INSERT INTO T VALUES(?, 'x');", id);
    // Throwing on the third of four rows leaves the scan unfinished, so the statement would still
    // be in progress if Fetch did not reset it on the way out.
    Mapper<ICursor, int> failing([](const ICursor& c) {
        if (c.GetPosition() == 3) throw Platform::InvalidOperationException("third row");
        return c.GetInt("ID");
    });
    EXPECT_THROW(db->Fetch("SELECT ID FROM T;", failing), Platform::InvalidOperationException);
    // Kept for the next run of its text, reset: no read stays open.
    EXPECT_EQ(TestSupport::StatementsInProgress(db->Connection().GetDatabaseHandle()), 0);
    EXPECT_THROW(db->Fetch("SELECT ID FROM T;", ColumnValueMapper<int>("NAME_MISSING")), Platform::KeyNotFoundException);
}

TEST_F(SqlDatabaseFile, ScanFailingMidwayRaisesInsteadOfAnsweringPartOfTheRows) {
    auto db = PreparedWithTable("CREATE TABLE T(ID INTEGER PRIMARY KEY);");
    for (int id = 1; id <= 4; ++id) db->Execute("INSERT INTO T VALUES(?);", id);
    // abs() of the smallest integer overflows at run time, on the third row only.
    const char* query = "SELECT CASE WHEN ID = 3 THEN abs(-9223372036854775807 - 1) ELSE ID END AS V FROM T ORDER BY ID;";
    try {
        db->Fetch(query, ColumnValueMapper<std::int64_t>("V"));
        FAIL();
    } catch (const DatabaseException& e) {
        // ORDER BY fixes which rows come first: 1 and 2 are read, then row 3 takes the failing
        // branch. Fetch has to raise and drop those two, since a short list would look like a
        // complete answer.
        EXPECT_NE(std::string(e.what()).find("after 2 rows"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("integer overflow"), std::string::npos) << e.what();
    }
}

TEST_F(SqlDatabaseFile, UpsertInsertsThenUpdatesTheSameKey) {
    auto db = PreparedWithTable("CREATE TABLE KV(K TEXT PRIMARY KEY, V INTEGER NOT NULL);");
    const char* upsert = "INSERT INTO KV(K, V) VALUES(?, ?) ON CONFLICT(K) DO UPDATE SET V = excluded.V;";
    // The answer is the number of changed rows, 1 for the insert and 1 for the update, so the
    // count and the value read below are what tell them apart.
    EXPECT_EQ(db->Execute(upsert, "a", 1), 1);
    EXPECT_EQ(db->Execute(upsert, "a", 2), 1);
    EXPECT_EQ(Count(*db, "KV"), 1);
    EXPECT_EQ(db->Fetch("SELECT V FROM KV WHERE K = ?;", ColumnValueMapper<int>("V"), "a").at(0), 2);
}

TEST_F(SqlDatabaseFile, BlankStatementRunsNothingAndFetchesNoRows) {
    auto db = NewDatabase();
    db->Prepare();
    log.Clear();
    EXPECT_EQ(db->Execute("   "), -1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "the text holds no statement"));
    // A text with nothing but a comment compiles to no statement, and Fetch answers that with an
    // empty list instead of raising.
    EXPECT_TRUE(db->Fetch("-- a comment alone", ColumnValueMapper<int>("A")).empty());
}

TEST_F(SqlDatabaseFile, LoadFindsTheShippedSeedAmongTheResources) {
    // Load is given a resource path but no folder, so the fixture's folder is handed over here.
    // The object has to stay in scope for each Load below.
    DataFolderOverride dataFolder(folder.Path());
    EXPECT_THROW(SqlDatabase::Load("Vesk/Database/NoSuchDatabase"), DatabaseException);
    try {
        SqlDatabase::Load("Vesk/Database/NoSuchDatabase");
    } catch (const DatabaseException& e) {
        EXPECT_STREQ(e.what(), "There are no SqlDatabase at path 'Vesk/Database/NoSuchDatabase'!");
    }
    EXPECT_NO_THROW(SqlDatabase::Load(DatabaseCoreModule::DefaultDatabasePath));
}

}  // namespace
}  // namespace VeskDatabaseTests
