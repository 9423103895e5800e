/*
 * Checks how SQLiteConnection keeps compiled statements by their text and hands them out again.
 * Each test starts with an open connection to a new file holding an empty table T, then runs texts
 * through Execute or through cursors from Query. Two measures are compared: the size of the
 * connection's statement cache, and the number of statements the engine itself still counts on the
 * handle or holds in progress.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <thread>
#include <vector>

#include "Tests/Support/TempDir.h"
#include "Tests/Vesk/Database/OpenStatements.h"
#include "Vesk/SQLite/SQLiteConnection.h"

namespace {

using namespace Korvashane::Vesk::SQLite;

class KeptStatements : public ::testing::Test {
protected:
    void SetUp() override {
        connection = std::make_unique<SQLiteConnection>((folder / "kept.db").string(), false);
        connection->Open();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on T
        // being there.
        ASSERT_EQ(connection->Execute("CREATE TABLE T(ID INTEGER PRIMARY KEY, NAME TEXT, DATA BLOB);"), 0);
    }
    // Reads the cursor to its end and lets it go on return, so the statement is free again
    // afterwards. A NULL shows up as "<null>", distinct from an empty name.
    std::vector<std::string> Names(const char* query = "SELECT NAME FROM T ORDER BY ID;") {
        std::vector<std::string> names;
        auto cursor = connection->Query(query);
        while (cursor.MoveNext()) names.push_back(cursor.GetNullableString("NAME").value_or("<null>"));
        return names;
    }
    int StatementsInProgress() { return TestSupport::StatementsInProgress(connection->GetDatabaseHandle()); }

    // Declared before the connection and therefore destroyed after it, so the database file is
    // closed while its folder still exists.
    TestSupport::TempDir folder;
    std::unique_ptr<SQLiteConnection> connection;
};

TEST_F(KeptStatements, AStatementRunAgainIsCompiledOnceAndKeepsNoValueFromItsLastRun) {
    const char* insert = "INSERT INTO T(ID, NAME, DATA) VALUES(?, ?, ?);";
    SQLiteValue first[] = {std::int64_t{1}, std::string("a"), std::vector<std::uint8_t>{1, 2}};
    // One value short of the three parameters. SQLite keeps bindings across a reset, so without
    // clearing them row 2 would get the bytes 1, 2 of the first run.
    SQLiteValue second[] = {std::int64_t{2}, std::string("b")};
    ASSERT_EQ(connection->Execute(insert, first), 1);
    const auto kept = connection->Statements()->Size();
    ASSERT_EQ(connection->Execute(insert, second), 1);
    EXPECT_EQ(connection->Statements()->Size(), kept);
    // The third value was not given the second time: NULL, not the first run's blob.
    auto cursor = connection->Query("SELECT DATA FROM T WHERE ID = 2;");
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_TRUE(cursor.IsNull("DATA"));
}

TEST_F(KeptStatements, NoKeptStatementHoldsAReadOnceItsRunOrCursorHasEnded) {
    connection->Execute("INSERT INTO T(ID, NAME) VALUES(1, 'a'), (2, 'b');");
    EXPECT_EQ(connection->Execute("SELECT NAME FROM T;"), -1);  // a row came back
    {
        auto cursor = connection->Query("SELECT NAME FROM T ORDER BY ID;");
        ASSERT_TRUE(cursor.MoveNext());
        // One of two rows has been read, so the cursor is in the middle of its scan; leaving the
        // block destroys it and must end the read.
        EXPECT_EQ(StatementsInProgress(), 1);
    }
    EXPECT_EQ(StatementsInProgress(), 0);
}

TEST_F(KeptStatements, ACursorOpenOverATextDoesNotShareItsStatementWithALaterRunOfIt) {
    connection->Execute("INSERT INTO T(ID, NAME) VALUES(1, 'a'), (2, 'b'), (3, 'c');");
    const char* query = "SELECT NAME FROM T ORDER BY ID;";
    auto outer = connection->Query(query);
    ASSERT_TRUE(outer.MoveNext());
    // Runs the same text to its end while outer stands on "a". With a shared statement this would
    // rewind or exhaust outer, which instead goes on to "b".
    EXPECT_EQ(Names(query), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(outer.GetString("NAME"), "a");
    ASSERT_TRUE(outer.MoveNext());
    EXPECT_EQ(outer.GetString("NAME"), "b");
}

TEST_F(KeptStatements, AChangedTableIsReadWithItsNewColumns) {
    connection->Execute("INSERT INTO T(ID, NAME) VALUES(1, 'a');");
    const char* query = "SELECT * FROM T;";
    // The cursor is a temporary that ends with this line, which frees its statement for the same
    // text below.
    EXPECT_EQ(connection->Query(query).GetColumns(), (std::vector<std::string>{"ID", "NAME", "DATA"}));
    ASSERT_GE(connection->Execute("ALTER TABLE T ADD COLUMN EXTRA TEXT DEFAULT 'x';"), 0);
    auto cursor = connection->Query(query);
    // Checked before the first MoveNext: SQLite recompiles a stale statement when it is stepped,
    // so columns taken from the kept one too early would still be the old three.
    EXPECT_EQ(cursor.GetColumns(), (std::vector<std::string>{"ID", "NAME", "DATA", "EXTRA"}));
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_EQ(cursor.GetString("EXTRA"), "x");
}

TEST_F(KeptStatements, ACursorThatOutlivesTheConnectionStillLetsGoOfItsStatement) {
    connection->Execute("INSERT INTO T(ID, NAME) VALUES(1, 'a'), (2, 'b');");
    Names();  // one statement kept, free
    // The same text as the default of Names, so a statement that was already kept is in the
    // cursor's hands when the connection closes.
    auto cursor = connection->Query("SELECT NAME FROM T ORDER BY ID;");
    ASSERT_TRUE(cursor.MoveNext());
    connection->Close();
    EXPECT_EQ(connection->Statements(), nullptr);
    // The engine keeps the handle until the cursor's statement is finalized (the sanitizers
    // see a statement used after it was freed, or one never freed).
    EXPECT_EQ(cursor.GetString("NAME"), "a");
    // The cache is gone by now, so the cursor cannot give its statement back and has to finalize
    // it itself.
    cursor.Dispose();
}

TEST_F(KeptStatements, AnotherThreadRunsStatementsOfItsOwnAndLeavesTheKeptOnesAlone) {
    connection->Execute("INSERT INTO T(ID, NAME) VALUES(1, 'a');");
    const auto kept = connection->Statements()->Size();
    std::vector<std::string> seen;
    // Joined at once, so the two threads take turns on the connection and seen is complete before
    // it is read.
    std::thread([&] {
        connection->Execute("UPDATE T SET NAME = 'b' WHERE ID = 1;");
        seen = Names("SELECT NAME FROM T WHERE ID = 1;");
    }).join();
    EXPECT_EQ(seen, (std::vector<std::string>{"b"}));
    EXPECT_EQ(connection->Statements()->Size(), kept);
    EXPECT_EQ(StatementsInProgress(), 0);
    // Nor is anything left of them on the connection.
    EXPECT_EQ(static_cast<std::size_t>(TestSupport::StatementsOf(connection->GetDatabaseHandle())), kept);
}

TEST_F(KeptStatements, TextsBeyondTheCapacityStillRunAndTheKeptOnesStayWithinIt) {
    // The ID is written into the text instead of being bound, which makes each insert a text of
    // its own: 20 more than the cache may hold.
    for (int i = 0; i < static_cast<int>(SQLiteStatementCache::kCapacity) + 20; ++i)
        ASSERT_EQ(connection->Execute("INSERT INTO T(ID, NAME) VALUES(" + std::to_string(i) + ", 'n');"), 1);
    EXPECT_LE(connection->Statements()->Size(), SQLiteStatementCache::kCapacity);
    // All rows are there, so the texts that found the cache full ran like the others.
    EXPECT_EQ(Names("SELECT NAME FROM T;").size(), SQLiteStatementCache::kCapacity + 20);
}

}  // namespace
