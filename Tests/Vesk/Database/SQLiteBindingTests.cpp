/*
 * Checks the thin layer over the SQLite C interface: a connection with nested transactions,
 * commands with bound values, and cursors that read columns by name. Each test gets a new file
 * with table T, and the helpers insert into it and count its rows. Where a result could come from
 * the wrapper's own bookkeeping, the test asks the engine through the raw handle instead. Refused
 * changes answer -1 while broken statements raise, and several tests rest on that difference.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "Platform/Core/Exceptions.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Vesk/Database/OpenStatements.h"
#include "Vesk/SQLite/SQLiteCommand.h"
#include "Vesk/SQLite/SQLiteConnection.h"
#include "Vesk/SQLite/SQLiteException.h"

namespace {

using namespace Korvashane::Vesk::SQLite;

class SQLiteBinding : public ::testing::Test {
protected:
    void SetUp() override {
        connection = std::make_unique<SQLiteConnection>((folder / "binding.db").string(), false);
        connection->Open();
        ASSERT_EQ(connection->Execute("CREATE TABLE T(ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL UNIQUE, DATA BLOB);"), 0);
    }
    std::int32_t Insert(std::int64_t id, const std::string& name) {
        SQLiteValue args[] = {id, name};
        return connection->Execute("INSERT INTO T(ID, NAME) VALUES(?, ?);", args);
    }
    // COUNT gives one row, so the answer of MoveNext needs no check, but the call itself is
    // needed: a cursor starts before its first row.
    std::int32_t RowCount() {
        auto cursor = connection->Query("SELECT COUNT(*) AS N FROM T;");
        cursor.MoveNext();
        return cursor.GetInt("N");
    }

    // Declared before the connection, so the connection is destroyed first and the folder is not
    // removed under an open file.
    TestSupport::TempDir folder;
    std::unique_ptr<SQLiteConnection> connection;
};

TEST_F(SQLiteBinding, EmptyResultAnswersFalseAndCountsTheStep) {
    auto cursor = connection->Query("SELECT * FROM T;");
    EXPECT_EQ(cursor.GetPosition(), 0);
    EXPECT_FALSE(cursor.MoveNext());
    // The position counts steps, not rows: the step that found nothing moves it from 0 to 1.
    EXPECT_EQ(cursor.GetPosition(), 1);
    EXPECT_EQ(cursor.GetColumns(), (std::vector<std::string>{"ID", "NAME", "DATA"}));
}

TEST_F(SQLiteBinding, OnlyTheOutermostCommitCommits) {
    // Depth goes to 3, two commits bring it to 1, and the engine still has its one transaction
    // open. Only the third commit reaches the engine.
    for (int i = 0; i < 3; ++i) connection->BeginTransaction();
    Insert(1, "a");
    connection->Commit();
    connection->Commit();
    EXPECT_TRUE(connection->IsInTransaction());
    EXPECT_EQ(connection->TransactionDepth(), 1);
    EXPECT_FALSE(sqlite3_get_autocommit(connection->GetDatabaseHandle()));
    connection->Commit();
    EXPECT_FALSE(connection->IsInTransaction());
    EXPECT_TRUE(sqlite3_get_autocommit(connection->GetDatabaseHandle()));
    connection->Commit();  // nothing open: nothing happens
    EXPECT_EQ(RowCount(), 1);
}

TEST_F(SQLiteBinding, RollbackAtAnyDepthEndsTheWholeTransaction) {
    for (int i = 0; i < 3; ++i) connection->BeginTransaction();
    Insert(1, "a");
    // One call takes the depth from 3 to 0 and drops the row. The Commit that follows finds
    // nothing open and cannot bring it back.
    connection->Rollback();
    EXPECT_EQ(connection->TransactionDepth(), 0);
    connection->Commit();
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(SQLiteBinding, ExecuteAnswersChangedRowsOrMinusOne) {
    EXPECT_EQ(Insert(1, "a"), 1);
    // A query answers -1 too, so -1 alone does not tell a refused change from a SELECT.
    EXPECT_EQ(connection->Execute("SELECT * FROM T;"), -1);
    EXPECT_EQ(Insert(2, "a"), -1);  // UNIQUE
    EXPECT_EQ(connection->LastError().Result, SQLITE_CONSTRAINT);
    EXPECT_NE(connection->LastError().Message.find("UNIQUE constraint failed: T.NAME"), std::string::npos);
    SQLiteValue nullName[] = {3, nullptr};
    EXPECT_EQ(connection->Execute("INSERT INTO T(ID, NAME) VALUES(?, ?);", nullName), -1);  // NOT NULL
    EXPECT_EQ(RowCount(), 1);
    // No row matches, which is a success with 0 changes and not a failure.
    EXPECT_EQ(connection->Execute("UPDATE T SET NAME = 'b' WHERE ID = 42;"), 0);
    EXPECT_EQ(connection->Execute("UPDATE T SET NAME = 'b' WHERE ID = 1;"), 1);
}

TEST_F(SQLiteBinding, ValuesRoundTripByTheirType) {
    const std::string text = "Grüße, 世界 \xF0\x9F\x8C\x8A";
    // The explicit length 3 keeps the zero byte and the 'b'. Built from the literal alone, the
    // string would end after 'a'.
    const std::string withZero("a\0b", 3);
    SQLiteValue args[] = {1, text, std::vector<std::uint8_t>{}};
    connection->Execute("INSERT INTO T(ID, NAME, DATA) VALUES(?, ?, ?);", args);
    SQLiteValue zeroArgs[] = {2, withZero};
    connection->Execute("INSERT INTO T(ID, NAME) VALUES(?, ?);", zeroArgs);
    // Columns without a declared type convert nothing, so each value is stored as it was bound,
    // and typeof below shows what the binding chose.
    connection->Execute("CREATE TABLE V(B, I, R, D, E);");
    enum class Colour { Red = 7 };
    // 1 << 40 does not fit in 32 bits, so it would show a narrowing to int. 1709220645 seconds is
    // the leap day 2024-02-29 at 15:30:45 UTC, stored as text.
    SQLiteValue values[] = {true, std::int64_t(1) << 40, 2.5f,
                            std::chrono::sys_seconds(std::chrono::seconds(1709220645)), Colour::Red};
    connection->Execute("INSERT INTO V VALUES(?, ?, ?, ?, ?);", values);
    connection->Execute("INSERT INTO V VALUES(2, NULL, NULL, NULL, NULL);");

    auto cursor = connection->Query("SELECT * FROM T ORDER BY ID;");
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_EQ(cursor.GetString("NAME"), text);
    EXPECT_TRUE(cursor.GetByteArray("DATA").empty());
    EXPECT_FALSE(cursor.IsNull("DATA"));  // an empty blob is not NULL
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_EQ(cursor.GetString("NAME"), withZero);
    // NULL reads as an empty array just like the empty blob of the first row. Only IsNull or a
    // nullable getter tells the two apart.
    EXPECT_TRUE(cursor.GetByteArray("DATA").empty());
    EXPECT_FALSE(cursor.GetNullableString("DATA").has_value());

    auto v = connection->Query("SELECT B, I, R, D, E, typeof(D) AS DT FROM V ORDER BY rowid;");
    ASSERT_TRUE(v.MoveNext());
    EXPECT_EQ(v.GetInt("B"), 1);
    EXPECT_TRUE(v.GetBool("B"));
    EXPECT_EQ(v.GetLong("I"), std::int64_t(1) << 40);
    // 2.5 has an exact binary form, so comparing with == is sound.
    EXPECT_EQ(v.GetFloat("R"), 2.5f);
    EXPECT_EQ(v.GetString("D"), "2024-02-29 15:30:45");
    EXPECT_EQ(v.GetString("DT"), "text");
    EXPECT_EQ(v.GetInt("E"), 7);
    ASSERT_TRUE(v.MoveNext());
    EXPECT_FALSE(v.GetBool("B"));  // 2 is not true
    // GetString turns NULL into an empty string, and GetNullableString keeps the difference.
    EXPECT_EQ(v.GetString("D"), "");
    EXPECT_FALSE(v.GetNullableString("D").has_value());
}

TEST_F(SQLiteBinding, NamedBindingsTakeNoPositionFromTheUnnamedOnes) {
    SQLiteValue args[] = {5};
    // ?1 takes parameter 1, and SQLite gives :name the next number, 2. The unnamed value 5 must
    // land on 1, and "named" is bound through its name.
    SQLiteCommand command(*connection, "INSERT INTO T(ID, NAME) VALUES(?1, :name);", args);
    command.Bind(":name", "named");
    EXPECT_EQ(command.Execute(), 1);
    auto cursor = connection->Query("SELECT ID, NAME FROM T;");
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_EQ(cursor.GetInt("ID"), 5);
    EXPECT_EQ(cursor.GetString("NAME"), "named");
}

TEST_F(SQLiteBinding, UnsignedSixtyFourBitValuesAreRefused) {
    // 5 would fit in a signed integer, so it is the type that is refused and not the value.
    SQLiteValue args[] = {std::uint64_t(5), "x"};
    try {
        connection->Execute("INSERT INTO T(ID, NAME) VALUES(?, ?);", args);
        FAIL();
    } catch (const Platform::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Cannot store type: System.UInt64");
    }
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(SQLiteBinding, CursorReadsTheLaterOfTwoSameNamedColumnsAndFailsOnUnknownNames) {
    auto cursor = connection->Query("SELECT 1 AS X, 2 AS X;");
    ASSERT_TRUE(cursor.MoveNext());
    // The later column replaces the earlier one under the same name, so a join needs aliases to
    // read both.
    EXPECT_EQ(cursor.GetInt("X"), 2);
    EXPECT_THROW(cursor.GetInt("x"), Platform::KeyNotFoundException);  // names are case-sensitive
}

TEST_F(SQLiteBinding, DisposingTwiceLetsGoOfTheStatementOnce) {
    Insert(1, "a");
    auto cursor = connection->Query("SELECT * FROM T;");
    ASSERT_TRUE(cursor.MoveNext());
    // The cursor has stepped and has not been reset, so its statement counts as in progress and
    // holds a read of the file.
    EXPECT_EQ(TestSupport::StatementsInProgress(connection->GetDatabaseHandle()), 1);
    cursor.Dispose();
    cursor.Dispose();
    EXPECT_EQ(TestSupport::StatementsInProgress(connection->GetDatabaseHandle()), 0);
    EXPECT_EQ(RowCount(), 1);
}

TEST_F(SQLiteBinding, OnlyTheFirstStatementOfATextRuns) {
    // The text after the first semicolon is dropped without an error, so each statement needs its
    // own call.
    connection->Execute("INSERT INTO T(ID, NAME) VALUES(1, 'a'); INSERT INTO T(ID, NAME) VALUES(2, 'b');");
    EXPECT_EQ(RowCount(), 1);
}

TEST_F(SQLiteBinding, FailuresCarryTheCodeNameAndTheEngineMessage) {
    try {
        // A statement that cannot be prepared raises, unlike a broken constraint, which answers
        // -1.
        connection->Execute("SELECT * FROM MISSING;");
        FAIL();
    } catch (const SQLiteException& e) {
        EXPECT_EQ(e.Result(), SQLITE_ERROR);
        EXPECT_STREQ(e.what(), "SQLite Error: no such table: MISSING");
    }
    EXPECT_EQ(SQLite3::ResultName(26), "26");
    SQLiteConnection closed((folder / "other.db").string(), false);
    try {
        closed.Execute("SELECT 1;");
        FAIL();
    } catch (const SQLiteException& e) {
        EXPECT_STREQ(e.what(), "SQLite Error: Cannot create commands from unopened database");
    }
    // SQLite creates a missing file but not missing folders, so Open must fail and leave the
    // connection closed.
    SQLiteConnection unopenable((folder / "no" / "such" / "folder.db").string(), false);
    EXPECT_THROW(unopenable.Open(), SQLiteException);
    EXPECT_FALSE(unopenable.IsOpen());
}

TEST_F(SQLiteBinding, OpeningTwiceWarnsAndKeepsTheConnection) {
    TestSupport::LogCapture log;
    auto handle = connection->GetDatabaseHandle();
    connection->Open();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Database connection is already active!"));
    // The same handle shows that the second Open did not replace the connection, which would have
    // cut off statements made on the first.
    EXPECT_EQ(connection->GetDatabaseHandle(), handle);
}

TEST_F(SQLiteBinding, RefusedBeginRaisesAndLeavesNoTransactionCounted) {
    connection->Execute("BEGIN;");  // a transaction the counter does not know of
    // SQLite refuses a BEGIN inside an open transaction. The depth must fall back to 0, or a later
    // Commit would count down a transaction that never began.
    EXPECT_THROW(connection->BeginTransaction(), SQLiteException);
    EXPECT_FALSE(connection->IsInTransaction());
    EXPECT_EQ(connection->TransactionDepth(), 0);
    // The depth is 0, so the open transaction is ended by plain SQL, the way it was begun.
    connection->Execute("ROLLBACK;");
}

TEST_F(SQLiteBinding, RefusedCommitRaisesAndRollsBack) {
    connection->Execute("CREATE TABLE P(ID INTEGER PRIMARY KEY);");
    connection->Execute(
        "CREATE TABLE C(P_ID INTEGER REFERENCES P(ID) DEFERRABLE INITIALLY DEFERRED);");
    connection->Execute("PRAGMA foreign_keys = ON;");
    connection->BeginTransaction();
    EXPECT_EQ(connection->Execute("INSERT INTO C VALUES(99);"), 1);  // checked only at COMMIT
    // After a COMMIT refused for a deferred key, SQLite keeps the transaction open. Commit
    // therefore has to roll back as well as raise, or autocommit would stay off and the next begin
    // would fail.
    EXPECT_THROW(connection->Commit(), SQLiteException);
    EXPECT_FALSE(connection->IsInTransaction());
    EXPECT_TRUE(sqlite3_get_autocommit(connection->GetDatabaseHandle()));
    auto cursor = connection->Query("SELECT COUNT(*) AS N FROM C;");
    cursor.MoveNext();
    EXPECT_EQ(cursor.GetInt("N"), 0);
}

TEST_F(SQLiteBinding, TraceShowsStatementsButNeverBoundValues) {
    TestSupport::LogCapture log;
    // A second connection to the same file, this time with tracing on, so table T is already
    // there.
    SQLiteConnection traced((folder / "binding.db").string(), true);
    traced.Open();
    SQLiteValue args[] = {7, "SECRET-TOKEN-ABC"};
    traced.Execute("INSERT INTO T(ID, NAME) VALUES(?, ?);", args);
    // Parameters are listed by zero-based position and type alone, which keeps the text that was
    // bound out of the log.
    EXPECT_TRUE(log.Contains("Executing: INSERT INTO T(ID, NAME) VALUES(?, ?);\n0: integer\n1: text"));
    EXPECT_FALSE(log.Contains("SECRET-TOKEN-ABC"));
}

}  // namespace
