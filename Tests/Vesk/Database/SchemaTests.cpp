/*
 * Checks the schema the two migrations build against a hand-written table list, and then how its
 * keys behave when rows are deleted or renamed. The Schema fixture migrates a new database to
 * version 2 before each test. AddUserEverywhere fills the tables that belong to a user, and RowsOf
 * counts that user's rows, so a test can change one parent row and see where the change spread.
 * The later tests compare the result with files in the source tree: the schema script and the
 * script behind the shipped seed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Platform/Storage/Files.h"
#include "Tests/Vesk/Database/DatabaseFixture.h"
#include "Vesk/Vesk.Core.Database/Manager/SqlDatabaseManager.h"
#include "Vesk/Vesk.Core.Database/Migrations/Migration1.h"
#include "Vesk/Vesk.Core.Database/Migrations/Migration2.h"
#include "Vesk/Vesk.Core.Database/Scheme/SchemeDump.h"
#include "Vesk/Vesk.Core.Database/Scheme/ClientScheme.h"
#include "Vesk/Vesk.Core.Database/Scheme/DailyChallengesUsersMonthsRewards.h"
#include "Vesk/Vesk.Core.Database/Scheme/SharedPreferencesScheme.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsPeriodsScheme.h"
#include "Vesk/Vesk.Core.Database/Scheme/UsersScheme.h"
#include "Vesk/Vesk.Core/DI/Mapper.h"

namespace VeskDatabaseTests {
namespace {

namespace fs = std::filesystem;
using Korvashane::Vesk::Core::Mapper;

// One foreign key as a whole, even when it spans several columns. The key from
// GAMES_RESULTS_STATISTICS to GAMES_RESULTS has from "USER_ID,GAME_RESULT_ID" and to
// "USER_ID,RESULT_ID", with the columns paired by position. The defaulted comparison lets whole
// vectors of keys be compared.
struct ForeignKey {
    std::string from;  // columns joined by ','
    std::string table;
    std::string to;
    bool cascade;  // ON DELETE and ON UPDATE CASCADE, else NO ACTION
    bool operator==(const ForeignKey&) const = default;
};
// The expected shape of one table. What is not listed is checked too: a column missing from key
// must not be part of the primary key, and one missing from nullable must be NOT NULL.
struct TableDefinition {
    std::string name;
    // In the order of the table, since the inserts in this file give their values by position.
    std::vector<std::string> columns;
    // In the order of the primary key, which can differ from the column order:
    // DAILY_CHALLENGES_MONTHS_RESULTS has MONTH_TIMESTAMP as its seventh column but as the second
    // part of its key. Empty for a table without a primary key.
    std::vector<std::string> key;
    // The order does not matter, because both sides are sorted before they are compared.
    std::vector<ForeignKey> foreignKeys;
    std::vector<std::string> nullable;
};

// Every table after META, in creation order, as the schema defines it.
const std::vector<TableDefinition> kTables = {
    {"CATALOG_ITEMS", {"ID", "CLASS", "FAMILY", "PATH"}, {"ID"}, {}, {}},
    {"CATALOG_ITEMS_LOCALIZATIONS", {"CATALOG_ITEM_ID", "LANGUAGE", "TITLE", "DESCRIPTION"}, {"CATALOG_ITEM_ID", "LANGUAGE"}, {{"CATALOG_ITEM_ID", "CATALOG_ITEMS", "ID", true}}, {}},
    {"CURRENCIES", {"ID", "START_AMOUNT", "TOKEN"}, {"ID"}, {}, {}},
    {"GAMES_PROPERTIES_TYPES", {"ID"}, {"ID"}, {}, {}},
    {"GAMES_PROPERTIES_UPDATE_METHODS", {"ID"}, {"ID"}, {}, {}},
    {"USERS", {"ID", "NAME", "AVATAR", "COUNTRY", "CREATED_AT", "UPDATED_AT", "RELEVANCE_TIMESTAMP", "IS_DIRTY"}, {"ID"}, {}, {}},
    {"USERS_GAMES_STATISTICS", {"USER_ID", "GAME_PROPERTY_ID", "GAME_ID", "GAME_PROPERTY_VALUE", "TOKEN", "IS_DIRTY"}, {"USER_ID", "GAME_PROPERTY_ID", "GAME_ID"}, {{"USER_ID", "USERS", "ID", true}, {"GAME_ID", "GAMES", "ID", true}, {"GAME_PROPERTY_ID", "GAMES_PROPERTIES", "ID", true}}, {}},
    {"USERS_INVENTORY_ITEMS", {"USER_ID", "CATALOG_ITEM_ID", "AMOUNT", "CREATED_AT", "UPDATED_AT", "IS_DIRTY", "TOKEN"}, {"USER_ID", "CATALOG_ITEM_ID"}, {{"USER_ID", "USERS", "ID", true}, {"CATALOG_ITEM_ID", "CATALOG_ITEMS", "ID", true}}, {}},
    {"WALLETS", {"USER_ID", "CURRENCY_ID", "BALANCE", "TOKEN", "IS_DIRTY"}, {"USER_ID", "CURRENCY_ID"}, {{"USER_ID", "USERS", "ID", true}, {"CURRENCY_ID", "CURRENCIES", "ID", true}}, {}},
    {"GAMES", {"ID"}, {"ID"}, {}, {}},
    {"GAMES_PROPERTIES", {"ID", "GAME_PROPERTY_TYPE_ID", "GAME_PROPERTY_UPDATE_METHOD_ID"}, {"ID"}, {{"GAME_PROPERTY_TYPE_ID", "GAMES_PROPERTIES_TYPES", "ID", true}, {"GAME_PROPERTY_UPDATE_METHOD_ID", "GAMES_PROPERTIES_UPDATE_METHODS", "ID", true}}, {}},
    {"GAMES_SAVES", {"USER_ID", "SAVE_ID", "GAME_ID", "DATA", "TOKEN", "CREATED_AT", "UPDATED_AT"}, {"USER_ID", "SAVE_ID"}, {{"USER_ID", "USERS", "ID", true}, {"GAME_ID", "GAMES", "ID", true}}, {}},
    {"GAMES_RESULTS", {"USER_ID", "RESULT_ID", "GAME_ID", "CREATED_AT", "UPDATED_AT"}, {"USER_ID", "RESULT_ID"}, {{"USER_ID", "USERS", "ID", true}, {"GAME_ID", "GAMES", "ID", true}}, {}},
    {"GAMES_RESULTS_STATISTICS", {"USER_ID", "GAME_RESULT_ID", "GAME_PROPERTY_ID", "GAME_PROPERTY_VALUE"}, {"USER_ID", "GAME_RESULT_ID", "GAME_PROPERTY_ID"}, {{"USER_ID", "USERS", "ID", true}, {"USER_ID,GAME_RESULT_ID", "GAMES_RESULTS", "USER_ID,RESULT_ID", true}, {"GAME_PROPERTY_ID", "GAMES_PROPERTIES", "ID", true}}, {}},
    {"DAILY_CHALLENGES_MONTHS", {"ID", "REWARD_CATALOG_ITEM_ID"}, {"ID"}, {}, {}},
    {"DAILY_CHALLENGES_MONTHS_STATES", {"ID"}, {"ID"}, {}, {}},
    {"DAILY_CHALLENGES_DAYS_RESULTS", {"USER_ID", "DAY_TIMESTAMP", "PROGRESS", "CREATED_AT", "UPDATED_AT", "TOKEN", "IS_DIRTY"}, {"USER_ID", "DAY_TIMESTAMP"}, {{"USER_ID", "USERS", "ID", true}}, {}},
    {"DAILY_CHALLENGES_GAMES_SAVES", {"DAILY_CHALLENGE_DAY_RESULT_USER_ID", "DAILY_CHALLENGE_DAY_RESULT_DAY_TIMESTAMP", "GAME_ID", "TOKEN", "DATA", "IS_DIRTY", "CREATED_AT", "UPDATED_AT"}, {"DAILY_CHALLENGE_DAY_RESULT_USER_ID", "DAILY_CHALLENGE_DAY_RESULT_DAY_TIMESTAMP"}, {{"GAME_ID", "GAMES", "ID", false}, {"DAILY_CHALLENGE_DAY_RESULT_USER_ID,DAILY_CHALLENGE_DAY_RESULT_DAY_TIMESTAMP", "DAILY_CHALLENGES_DAYS_RESULTS", "USER_ID,DAY_TIMESTAMP", true}}, {}},
    {"DAILY_CHALLENGES_MONTHS_RESULTS", {"USER_ID", "DAILY_CHALLENGE_MONTH_ID", "DAILY_CHALLENGE_MONTH_STATE_ID", "DAYS_TOTAL", "DAYS_IN_PROGRESS", "DAYS_COMPLETED", "MONTH_TIMESTAMP", "CREATED_AT", "UPDATED_AT", "TOKEN", "IS_DIRTY"}, {"USER_ID", "MONTH_TIMESTAMP"}, {{"USER_ID", "USERS", "ID", true}, {"DAILY_CHALLENGE_MONTH_ID", "DAILY_CHALLENGES_MONTHS", "ID", true}, {"DAILY_CHALLENGE_MONTH_STATE_ID", "DAILY_CHALLENGES_MONTHS_STATES", "ID", true}}, {}},
    {"DAILY_CHALLENGES_USERS_MONTHS_REWARDS", {"USER_ID", "MONTH_TIMESTAMP", "TOKEN", "IS_DIRTY"}, {"USER_ID", "MONTH_TIMESTAMP"}, {{"USER_ID", "USERS", "ID", true}, {"USER_ID,MONTH_TIMESTAMP", "DAILY_CHALLENGES_MONTHS_RESULTS", "USER_ID,MONTH_TIMESTAMP", true}}, {}},
    {"CLIENT", {"USER_ID", "ONE_ROW_CONSTRAINT"}, {}, {{"USER_ID", "USERS", "ID", true}}, {}},
    {"REWARDS_TYPES", {"ID"}, {"ID"}, {}, {}},
    {"TOURNAMENTS", {"ID", "CLASS", "FAMILY"}, {"ID"}, {}, {}},
    {"TOURNAMENTS_PLAYERS_RESULTS_STATES", {"ID"}, {"ID"}, {}, {}},
    {"TOURNAMENTS_LEADERBOARDS_SORTING_ORDERS", {"ID"}, {"ID"}, {}, {}},
    {"TOURNAMENTS_SEASONS_STATES", {"ID"}, {"ID"}, {}, {}},
    {"TOURNAMENTS_PERIODS", {"ID"}, {"ID"}, {}, {}},
    {"TOURNAMENTS_SEASONS_DURATIONS_TYPES", {"ID"}, {"ID"}, {}, {}},
    {"TOURNAMENTS_LOCALIZATIONS", {"TOURNAMENT_ID", "LANGUAGE", "NAME", "DESCRIPTION", "ANNOUNCE"}, {"TOURNAMENT_ID", "LANGUAGE"}, {{"TOURNAMENT_ID", "TOURNAMENTS", "ID", true}}, {}},
    {"TOURNAMENTS_DETAILS", {"TOURNAMENT_ID", "COVER", "ICON", "PRIORITY"}, {"TOURNAMENT_ID"}, {{"TOURNAMENT_ID", "TOURNAMENTS", "ID", true}}, {}},
    {"TOURNAMENTS_SCHEDULES", {"TOURNAMENT_ID", "TOURNAMENT_PERIOD_ID", "START_DATE", "TOURNAMENT_SEASON_DURATION_TYPE_ID", "SEASON_DURATION", "SEASON_ANNOUNCE_TIME", "SEASON_GROUP_TIME_OFFSET", "IS_ACTIVE"}, {"TOURNAMENT_ID"}, {{"TOURNAMENT_ID", "TOURNAMENTS", "ID", true}, {"TOURNAMENT_PERIOD_ID", "TOURNAMENTS_PERIODS", "ID", true}, {"TOURNAMENT_SEASON_DURATION_TYPE_ID", "TOURNAMENTS_SEASONS_DURATIONS_TYPES", "ID", true}}, {}},
    {"TOURNAMENTS_LEADERBOARDS", {"TOURNAMENT_ID", "GAME_ID", "GAME_PROPERTY_ID", "TOURNAMENT_LEADERBOARD_SORTING_ORDER_ID", "SIZE"}, {"TOURNAMENT_ID", "GAME_ID", "GAME_PROPERTY_ID"}, {{"TOURNAMENT_ID", "TOURNAMENTS", "ID", true}, {"GAME_ID", "GAMES", "ID", true}, {"GAME_PROPERTY_ID", "GAMES_PROPERTIES", "ID", true}, {"TOURNAMENT_LEADERBOARD_SORTING_ORDER_ID", "TOURNAMENTS_LEADERBOARDS_SORTING_ORDERS", "ID", true}}, {}},
    {"TOURNAMENTS_SEASONS", {"ID", "SEASON_INDEX", "TOURNAMENT_ID", "TOURNAMENT_SEASON_STATE_ID", "ANNOUNCE_DATE", "START_DATE", "END_DATE", "GROUP_TIME_OFFSET"}, {"ID"}, {{"TOURNAMENT_ID", "TOURNAMENTS", "ID", true}, {"TOURNAMENT_SEASON_STATE_ID", "TOURNAMENTS_SEASONS_STATES", "ID", true}}, {}},
    {"TOURNAMENTS_PLAYERS", {"USER_ID", "TOURNAMENT_ID", "TOURNAMENT_SEASON_ID", "JOINED_AT", "UPDATED_AT", "IS_DIRTY"}, {"USER_ID", "TOURNAMENT_ID", "TOURNAMENT_SEASON_ID"}, {{"USER_ID", "USERS", "ID", true}, {"TOURNAMENT_ID", "TOURNAMENTS", "ID", true}, {"TOURNAMENT_SEASON_ID", "TOURNAMENTS_SEASONS", "ID", true}}, {}},
    {"TOURNAMENTS_PLAYERS_GAMES_STATISTICS", {"USER_ID", "TOURNAMENT_ID", "TOURNAMENT_SEASON_ID", "GAME_ID", "GAME_PROPERTY_ID", "GAME_PROPERTY_VALUE", "TOKEN", "IS_DIRTY"}, {"USER_ID", "TOURNAMENT_ID", "TOURNAMENT_SEASON_ID", "GAME_ID", "GAME_PROPERTY_ID"}, {{"USER_ID", "USERS", "ID", true}, {"TOURNAMENT_ID", "TOURNAMENTS", "ID", true}, {"TOURNAMENT_SEASON_ID", "TOURNAMENTS_SEASONS", "ID", true}, {"GAME_ID", "GAMES", "ID", true}, {"GAME_PROPERTY_ID", "GAMES_PROPERTIES", "ID", true}}, {}},
    {"TOURNAMENTS_PLAYERS_RESULTS", {"USER_ID", "TOURNAMENT_ID", "TOURNAMENT_SEASON_ID", "TOURNAMENT_PLAYER_RESULT_STATE_ID", "CREATED_AT", "UPDATED_AT", "TOKEN", "IS_DIRTY"}, {"USER_ID", "TOURNAMENT_ID", "TOURNAMENT_SEASON_ID"}, {{"USER_ID", "USERS", "ID", true}, {"TOURNAMENT_ID", "TOURNAMENTS", "ID", true}, {"TOURNAMENT_SEASON_ID", "TOURNAMENTS_SEASONS", "ID", true}, {"TOURNAMENT_PLAYER_RESULT_STATE_ID", "TOURNAMENTS_PLAYERS_RESULTS_STATES", "ID", true}}, {}},
    {"TOURNAMENTS_LEADERBOARDS_REWARDS", {"TOURNAMENT_ID", "GAME_ID", "GAME_PROPERTY_ID", "REWARD_TYPE_ID", "REWARD_CATALOG_ITEM_ID", "REWARD_CURRENCY_ID", "START_PLACE", "END_PLACE", "AMOUNT"}, {}, {{"TOURNAMENT_ID", "TOURNAMENTS", "ID", true}, {"GAME_ID", "GAMES", "ID", true}, {"GAME_PROPERTY_ID", "GAMES_PROPERTIES", "ID", true}, {"REWARD_TYPE_ID", "REWARDS_TYPES", "ID", true}, {"REWARD_CATALOG_ITEM_ID", "CATALOG_ITEMS", "ID", true}, {"REWARD_CURRENCY_ID", "CURRENCIES", "ID", true}}, {"REWARD_CATALOG_ITEM_ID", "REWARD_CURRENCY_ID"}},
    {"TOURNAMENTS_PLAYERS_REWARDS", {"USER_ID", "TOURNAMENT_ID", "TOURNAMENT_SEASON_ID", "GAME_ID", "GAME_PROPERTY_ID", "REWARD_TYPE_ID", "REWARD_CATALOG_ITEM_ID", "REWARD_CURRENCY_ID", "AMOUNT", "PLACE", "RECEIVED_AT", "TOKEN", "IS_DIRTY"}, {}, {{"USER_ID", "USERS", "ID", true}, {"TOURNAMENT_ID", "TOURNAMENTS", "ID", true}, {"TOURNAMENT_SEASON_ID", "TOURNAMENTS_SEASONS", "ID", true}, {"GAME_ID", "GAMES", "ID", true}, {"GAME_PROPERTY_ID", "GAMES_PROPERTIES", "ID", true}, {"REWARD_TYPE_ID", "REWARDS_TYPES", "ID", true}, {"REWARD_CATALOG_ITEM_ID", "CATALOG_ITEMS", "ID", true}, {"REWARD_CURRENCY_ID", "CURRENCIES", "ID", true}}, {"REWARD_CATALOG_ITEM_ID", "REWARD_CURRENCY_ID"}},
    {"SHARED_PREFERENCES", {"ITEM_KEY", "ITEM_VALUE"}, {"ITEM_KEY"}, {}, {}},
};

// Goes up two levels from the assets folder, so /src/a/assets gives /src. A trailing slash in the
// macro would use up one of the two steps.
fs::path SourceRoot() { return fs::path(TESSALINE_ASSETS_DIR).parent_path().parent_path(); }

// A database at version 2 for each test, with helpers that write and count the rows of a user.
// Tests change it freely, since the next one gets a new folder.
class Schema : public DatabaseFixture {
protected:
    void SetUp() override {
        database = NewDatabase();
        manager = std::make_shared<SqlDatabaseManager>(
            database, 2,
            std::vector<std::shared_ptr<IDatabaseMigration>>{std::make_shared<Migration1>(), std::make_shared<Migration2>()});
        manager->Initialize();
    }
    std::vector<std::string> Strings(const std::string& query, const std::string& column) {
        return database->Fetch(query, ColumnValueMapper<std::string>(column));
    }
    // Stops at the first refused statement and names it. ASSERT returns only from this function,
    // so the caller carries on. An answer of 0 is accepted, which INSERT OR IGNORE gives when the
    // row is already there.
    void Run(std::initializer_list<const char*> statements) {
        for (auto statement : statements) ASSERT_GE(database->Execute(statement), 0) << statement;
    }
    // A user with a row in every table that belongs to a user, and the rows they need.
    void AddUserEverywhere(const std::string& id) {
        // Rows shared by all users, so OR IGNORE lets a second user be added over them. Parents
        // come first: the season needs tournament 't', and 'score' needs the type 'integer' and
        // the method 'sum', which the migrations seed along with the game 'summary' and the season
        // state 'running'.
        Run({"INSERT OR IGNORE INTO CATALOG_ITEMS VALUES('item', 'c', 'f', 'p');",
             "INSERT OR IGNORE INTO CURRENCIES VALUES('coins', 10, 'T');",
             "INSERT OR IGNORE INTO GAMES_PROPERTIES VALUES('score', 'integer', 'sum');",
             "INSERT OR IGNORE INTO DAILY_CHALLENGES_MONTHS VALUES(1, 'item');",
             "INSERT OR IGNORE INTO TOURNAMENTS VALUES('t', 'c', 'f');",
             "INSERT OR IGNORE INTO TOURNAMENTS_SEASONS VALUES('s', 1, 't', 'running', 0, 0, 0, 0);"});
        // Points into id, which stays alive for the whole call.
        auto u = id.c_str();
        // The user comes first because the rows below refer to it. The answers of these inserts
        // are not checked here: a refused one shows up as a count of 0 in RowsOf.
        database->Execute("INSERT INTO USERS VALUES(?, 'n', '', 'de', 0, 0, 0, 1);", u);
        database->Execute("INSERT INTO USERS_GAMES_STATISTICS VALUES(?, 'score', 'summary', '1', 'T', 1);", u);
        database->Execute("INSERT INTO USERS_INVENTORY_ITEMS VALUES(?, 'item', 1, 0, 0, 1, 'T');", u);
        database->Execute("INSERT INTO WALLETS VALUES(?, 'coins', 5, 'T', 1);", u);
        database->Execute("INSERT INTO GAMES_SAVES VALUES(?, 'save', 'summary', '{}', 'T', 0, 0);", u);
        // Result 'r' must exist before its statistics row, which refers to the pair of user and
        // result.
        database->Execute("INSERT INTO GAMES_RESULTS VALUES(?, 'r', 'summary', 0, 0);", u);
        database->Execute("INSERT INTO GAMES_RESULTS_STATISTICS VALUES(?, 'r', 'score', '1');", u);
        // The day result comes before the daily save, whose key (user, 86400) points at this row.
        // A different timestamp in the next line would be refused.
        database->Execute("INSERT INTO DAILY_CHALLENGES_DAYS_RESULTS VALUES(?, 86400, 50, 0, 0, 'T', 1);", u);
        database->Execute("INSERT INTO DAILY_CHALLENGES_GAMES_SAVES VALUES(?, 86400, 'summary', 'T', '{}', 1, 0, 0);", u);
        // The seventh value, 0, is MONTH_TIMESTAMP. The reward row below repeats that 0, because
        // its foreign key is the pair of user and month timestamp.
        database->Execute("INSERT INTO DAILY_CHALLENGES_MONTHS_RESULTS VALUES(?, 1, 'in_progress', 31, 1, 0, 0, 0, 0, 'T', 1);", u);
        database->Execute("INSERT INTO DAILY_CHALLENGES_USERS_MONTHS_REWARDS VALUES(?, 0, 'T', 1);", u);
        // CLIENT holds a single row, so a second user cannot simply be inserted. On the conflict
        // the existing row takes the new USER_ID, which excluded refers to, so the user added last
        // owns the row.
        database->Execute("INSERT INTO CLIENT(USER_ID) VALUES(?) ON CONFLICT(ONE_ROW_CONSTRAINT) DO UPDATE SET USER_ID = excluded.USER_ID;", u);
        database->Execute("INSERT INTO TOURNAMENTS_PLAYERS VALUES(?, 't', 's', 0, 0, 1);", u);
        database->Execute("INSERT INTO TOURNAMENTS_PLAYERS_GAMES_STATISTICS VALUES(?, 't', 's', 'summary', 'score', '1', 'T', 1);", u);
        database->Execute("INSERT INTO TOURNAMENTS_PLAYERS_RESULTS VALUES(?, 't', 's', 'pending', 0, 0, 'T', 1);", u);
        // A currency reward, so the catalog item is NULL and 'coins' is filled in. NULL is allowed
        // in these two columns.
        database->Execute("INSERT INTO TOURNAMENTS_PLAYERS_REWARDS VALUES(?, 't', 's', 'summary', 'score', 'currency', NULL, 'coins', 5, 1, 0, 'T', 1);", u);
    }
    // Rows of the user in each of the 15 tables that belong to users.
    std::map<std::string, int> RowsOf(const std::string& id) {
        std::map<std::string, int> rows;
        for (const auto& table : kTables) {
            const auto& columns = table.columns;
            // The daily saves table has no plain USER_ID column and names its user through the day
            // result it belongs to.
            std::string column = table.name == "DAILY_CHALLENGES_GAMES_SAVES" ? "DAILY_CHALLENGE_DAY_RESULT_USER_ID" : "USER_ID";
            // Tables without the column are left out of the map instead of being counted as 0.
            // USERS is among them, since its own key is ID.
            if (std::find(columns.begin(), columns.end(), column) == columns.end()) continue;
            // Table and column names cannot be bound, so they are joined in from the fixed list
            // above, while the user id is bound as a value.
            rows[table.name] = database->Fetch("SELECT COUNT(*) AS N FROM " + table.name + " WHERE " + column + " = ?;",
                                               ColumnValueMapper<int>("N"), id).at(0);
        }
        return rows;
    }

    std::shared_ptr<SqlDatabase> database;
    std::shared_ptr<SqlDatabaseManager> manager;
};

TEST_F(Schema, EveryTableHasItsColumnsKeysAndForeignKeys) {
    // Rows of sqlite_master ordered by rowid follow the order of creation, which the list above
    // relies on.
    auto names = Strings("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid;", "name");
    // An ASSERT, because names[i + 1] below would run past the end if tables were missing. 40 is
    // META plus the 39 listed.
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(names.front(), "META");
    struct Column {
        std::string name, type;
        int notNull, pk;
    };
    // pk is 0 for a column outside the primary key, and otherwise its position in that key counted
    // from 1.
    Mapper<ICursor, Column> columnMapper([](const ICursor& c) {
        return Column{c.GetString("name"), c.GetString("type"), c.GetInt("notnull"), c.GetInt("pk")};
    });
    // Every field becomes text so that one row fits in a vector: 0 is the key's id, 1 to 3 are
    // from, table and to, 4 is the update action and 5 the delete action.
    Mapper<ICursor, std::vector<std::string>> fkMapper([](const ICursor& c) {
        return std::vector<std::string>{std::to_string(c.GetInt("id")), c.GetString("from"), c.GetString("table"),
                                        c.GetString("to"), c.GetString("on_update"), c.GetString("on_delete")};
    });
    for (std::size_t i = 0; i < kTables.size(); ++i) {
        const auto& expected = kTables[i];
        SCOPED_TRACE(expected.name);
        // Shifted by one because META is created first and is not in the list.
        EXPECT_EQ(names[i + 1], expected.name);
        auto columns = database->Fetch("SELECT * FROM pragma_table_info(?) ORDER BY cid;", columnMapper, expected.name);
        // An ASSERT again, as the loop reads both column lists with the same index.
        ASSERT_EQ(columns.size(), expected.columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            EXPECT_EQ(columns[c].name, expected.columns[c]);
            EXPECT_TRUE(columns[c].type == "TEXT" || columns[c].type == "INTEGER") << columns[c].type;
            bool nullable = std::find(expected.nullable.begin(), expected.nullable.end(), columns[c].name) !=
                            expected.nullable.end();
            EXPECT_EQ(columns[c].notNull, nullable ? 0 : 1) << columns[c].name;
            auto key = std::find(expected.key.begin(), expected.key.end(), columns[c].name);
            // For the key USER_ID, MONTH_TIMESTAMP the expected values are 1 and 2, and 0 for the
            // other columns. This checks the order of the key as well as its members.
            EXPECT_EQ(columns[c].pk, key == expected.key.end() ? 0 : int(key - expected.key.begin()) + 1) << columns[c].name;
        }
        // Composite keys come back one row per column, ordered by seq within each key.
        std::map<int, ForeignKey> keys;
        for (auto& row : database->Fetch("SELECT * FROM pragma_foreign_key_list(?) ORDER BY id, seq;", fkMapper,
                                         expected.name)) {
            // Rows with the same id belong to one key and are joined with commas. For
            // GAMES_RESULTS_STATISTICS the rows USER_ID and then GAME_RESULT_ID become
            // "USER_ID,GAME_RESULT_ID". Without the order by seq the parts could be joined the
            // wrong way round.
            auto& key = keys[std::stoi(row[0])];
            key.from += (key.from.empty() ? "" : ",") + row[1];
            key.table = row[2];
            key.to += (key.to.empty() ? "" : ",") + row[3];
            // Both actions must agree, which is why a single flag in ForeignKey can describe them.
            EXPECT_EQ(row[4], row[5]);
            key.cascade = row[4] == "CASCADE";
            // The flag knows only two cases, so any third action, such as SET NULL, has to fail
            // here and not pass as "no cascade".
            if (!key.cascade) {
                EXPECT_EQ(row[4], "NO ACTION");
            }
        }
        std::vector<ForeignKey> actual;
        for (auto& [id, key] : keys) actual.push_back(key);
        std::vector<ForeignKey> wanted = expected.foreignKeys;
        // SQLite gives the keys their ids itself, so neither list can rely on their order. Sorting
        // both sides by columns and then table makes the comparison independent of it. Two keys
        // may start with the same column, as USER_ID does, but the full column list tells them
        // apart.
        auto byFrom = [](const ForeignKey& a, const ForeignKey& b) { return a.from + a.table < b.from + b.table; };
        std::sort(actual.begin(), actual.end(), byFrom);
        std::sort(wanted.begin(), wanted.end(), byFrom);
        EXPECT_EQ(actual, wanted);
    }
    EXPECT_TRUE(Strings("PRAGMA foreign_key_check;", "table").empty());
}

TEST_F(Schema, LookupTablesHoldTheirSeedIdsInOrder) {
    const std::map<std::string, std::vector<std::string>> seeds = {
        {"GAMES_PROPERTIES_TYPES", {"integer", "long", "big_integer", "string", "double"}},
        {"GAMES_PROPERTIES_UPDATE_METHODS", {"ignore", "sum", "min", "max", "last"}},
        {"GAMES", {"summary"}},
        {"DAILY_CHALLENGES_MONTHS_STATES", {"in_progress", "completed", "none"}},
        {"REWARDS_TYPES", {"catalog_item", "currency", "unknown"}},
        {"TOURNAMENTS_PLAYERS_RESULTS_STATES", {"pending", "processed", "confirmed", "failed", "unknown"}},
        {"TOURNAMENTS_LEADERBOARDS_SORTING_ORDERS", {"asc", "desc"}},
        {"TOURNAMENTS_SEASONS_STATES", {"completed", "running", "announced", "unknown"}},
        {"TOURNAMENTS_PERIODS", {"none", "once_in_a_day", "once_in_a_week", "once_in_a_month", "once_in_a_year", "unknown"}},
        {"TOURNAMENTS_SEASONS_DURATIONS_TYPES", {"month", "week", "day", "hour", "unknown"}},
    };
    // Ordered by rowid, which gives the ids in the order they were inserted, so a seed list that
    // was reordered fails even when its members are the same.
    for (const auto& [table, ids] : seeds) EXPECT_EQ(Strings("SELECT ID FROM " + table + " ORDER BY rowid;", "ID"), ids) << table;
    using namespace Korvashane::Vesk::Core::Database::Scheme;
    // Ties constants used by other code to the names and ids in the database. A change on one side
    // alone would make queries miss their rows.
    EXPECT_STREQ(TournamentsPeriodsScheme::Ids::OnceInMonthId, "once_in_a_month");
    EXPECT_STREQ(SharedPreferencesScheme::Key, "ITEM_KEY");
    EXPECT_STREQ(DailyChallengesUsersMonthsRewards::TableName, "DAILY_CHALLENGES_USERS_MONTHS_REWARDS");
}

TEST_F(Schema, ClientHoldsOneRowThatTheUpsertReplaces) {
    AddUserEverywhere("a");
    AddUserEverywhere("b");
    // The second call ran into the row of 'a' and renamed it, so one row is left and it names 'b'.
    EXPECT_EQ(Strings("SELECT USER_ID FROM CLIENT;", "USER_ID"), std::vector<std::string>{"b"});
    // Without the conflict clause the constraint column falls back to 0, which is already taken.
    // The next line tries another value, which the check rejects, so neither way leads to a second
    // row.
    EXPECT_EQ(database->Execute("INSERT INTO CLIENT(USER_ID) VALUES('a');"), -1);  // unique 0
    EXPECT_EQ(database->Execute("INSERT INTO CLIENT(USER_ID, ONE_ROW_CONSTRAINT) VALUES('a', 1);"), -1);  // check
    EXPECT_EQ(Count(*database, "CLIENT"), 1);
}

TEST_F(Schema, DeletingAUserDeletesEveryRowOfTheUser) {
    AddUserEverywhere("stays");
    AddUserEverywhere("gone");  // the client row now names this user
    auto before = RowsOf("gone");
    // Every table must hold exactly one row first. Otherwise the zeros after the delete could come
    // from inserts that never worked.
    ASSERT_EQ(before.size(), 15u);
    for (auto& [table, n] : before) EXPECT_EQ(n, 1) << table;
    // Answers 1 although many rows go: SQLite does not count rows removed by a cascade among the
    // changes of a statement.
    EXPECT_EQ(database->Execute("DELETE FROM USERS WHERE ID = 'gone';"), 1);
    for (auto& [table, n] : RowsOf("gone")) EXPECT_EQ(n, 0) << table;
    // CLIENT had already moved on to 'gone' when that user was added, and its row went with that
    // user. So 'stays' has no row there and one in each of the others.
    for (auto& [table, n] : RowsOf("stays")) EXPECT_EQ(n, table == "CLIENT" ? 0 : 1) << table;
}

TEST_F(Schema, RekeyingAUserMovesEveryRowInOneStatement) {
    AddUserEverywhere("old");
    // The new id is bound first and the old one second. ON UPDATE CASCADE rewrites the id in the
    // child tables, so no separate update for each table is needed. The answer 1 counts the USERS
    // row alone.
    EXPECT_EQ(database->Execute("UPDATE OR IGNORE USERS SET ID = ? WHERE ID = ?;", "new", "old"), 1);
    for (auto& [table, n] : RowsOf("old")) EXPECT_EQ(n, 0) << table;
    for (auto& [table, n] : RowsOf("new")) EXPECT_EQ(n, 1) << table;
}

TEST_F(Schema, GamesReferencedByADailySaveStayWhileOtherReferencesFollow) {
    AddUserEverywhere("u");
    // A second day, 172800 being twice 86400, gives the next insert a valid parent and a free key.
    // Its refusal can then come only from the unknown game 'nope'.
    EXPECT_EQ(database->Execute("INSERT INTO DAILY_CHALLENGES_DAYS_RESULTS VALUES('u', 172800, 50, 0, 0, 'T', 1);"), 1);
    EXPECT_EQ(database->Execute("INSERT INTO DAILY_CHALLENGES_GAMES_SAVES VALUES('u', 172800, 'nope', 'T', '{}', 1, 0, 0);"), -1);
    // Other tables would let their rows follow the game, but the daily save refers to it with NO
    // ACTION. That one reference is enough to refuse the statement, and none of the cascades stay
    // in effect. The rename below is refused for the same reason.
    EXPECT_EQ(database->Execute("DELETE FROM GAMES WHERE ID = 'summary';"), -1);
    EXPECT_EQ(database->Execute("UPDATE GAMES SET ID = 'renamed' WHERE ID = 'summary';"), -1);
    // Removes the reference that blocked the change, so the very same update now succeeds and
    // carries the new id into the cascading tables.
    database->Execute("DELETE FROM DAILY_CHALLENGES_GAMES_SAVES;");
    EXPECT_EQ(database->Execute("UPDATE GAMES SET ID = 'renamed' WHERE ID = 'summary';"), 1);
    EXPECT_EQ(Strings("SELECT GAME_ID FROM USERS_GAMES_STATISTICS;", "GAME_ID"), std::vector<std::string>{"renamed"});
    EXPECT_EQ(Strings("SELECT GAME_ID FROM GAMES_SAVES;", "GAME_ID"), std::vector<std::string>{"renamed"});
}

TEST_F(Schema, DeletingAMonthDeletesItsResultsAndTheirRewards) {
    AddUserEverywhere("u");
    // The cascade runs in two steps: the month removes its results, and they remove the rewards
    // that refer to them. Day results refer only to the user, so their row stays.
    EXPECT_EQ(database->Execute("DELETE FROM DAILY_CHALLENGES_MONTHS WHERE ID = 1;"), 1);
    EXPECT_EQ(Count(*database, "DAILY_CHALLENGES_MONTHS_RESULTS"), 0);
    EXPECT_EQ(Count(*database, "DAILY_CHALLENGES_USERS_MONTHS_REWARDS"), 0);
    EXPECT_EQ(Count(*database, "DAILY_CHALLENGES_DAYS_RESULTS"), 1);
}

TEST_F(Schema, TournamentRewardsHaveNoKeyAndOptionalItemAndCurrency) {
    AddUserEverywhere("u");
    // An item reward, so the currency is NULL. SQLite does not check a foreign key whose column is
    // NULL, so no currency has to exist for it.
    const char* reward = "INSERT INTO TOURNAMENTS_LEADERBOARDS_REWARDS VALUES('t', 'summary', 'score', 'catalog_item', 'item', NULL, 1, 3, 1);";
    EXPECT_EQ(database->Execute(reward), 1);
    // The same row goes in twice and both are kept, since the table has no key. A caller that must
    // not store a reward twice has to check for that itself.
    EXPECT_EQ(database->Execute(reward), 1);
    EXPECT_EQ(Count(*database, "TOURNAMENTS_LEADERBOARDS_REWARDS"), 2);
    // The item is NULL and passes, while 'gems' is not in CURRENCIES and is refused. Optional
    // means NULL is allowed, not an unknown id.
    EXPECT_EQ(database->Execute("INSERT INTO TOURNAMENTS_LEADERBOARDS_REWARDS VALUES('t', 'summary', 'score', 'currency', NULL, 'gems', 1, 3, 1);"), -1);
}

TEST_F(Schema, StatisticsNeedAKnownPropertyOfASeededTypeAndMethod) {
    AddUserEverywhere("u");
    // User and game exist, so the refusal comes from the property 'missing'.
    EXPECT_EQ(database->Execute("INSERT INTO USERS_GAMES_STATISTICS VALUES('u', 'missing', 'summary', '1', 'T', 1);"), -1);
    // 'float' is not a seeded type, and in the next line 'average' is not a seeded method. The
    // last insert uses the same id 'p2' with two seeded values and goes through, so the id was not
    // the cause.
    EXPECT_EQ(database->Execute("INSERT INTO GAMES_PROPERTIES VALUES('p2', 'float', 'sum');"), -1);
    EXPECT_EQ(database->Execute("INSERT INTO GAMES_PROPERTIES VALUES('p2', 'long', 'average');"), -1);
    EXPECT_EQ(database->Execute("INSERT INTO GAMES_PROPERTIES VALUES('p2', 'long', 'max');"), 1);
}

TEST_F(Schema, RunningTheMigrationsAgainChangesNothing) {
    AddUserEverywhere("u");
    auto before = SchemeDump::Dump(*database);
    // Called directly, past the manager, which would skip both at version 2. The migrations must
    // be repeatable because a failed start leaves the version at 0 and runs the first one again.
    Migration1().Migrate(*database);
    Migration2().Migrate(*database);
    EXPECT_EQ(SchemeDump::Dump(*database), before);
    // A migration that dropped and rebuilt its tables could leave the same schema, so a user's row
    // is checked too.
    EXPECT_EQ(RowsOf("u").at("WALLETS"), 1);
}

TEST_F(Schema, TheSchemaFileIsWhatTheMigrationsBuild) {
    auto text = Platform::Storage::ReadFile(SourceRoot() / "Vesk/Vesk.Core.Database/Scheme/VeskScheme.sql");
    ASSERT_TRUE(text.has_value());
    // Skips whatever stands before the first CREATE TABLE, such as a heading. If the file had no
    // such text, substr would throw, and the test would fail there.
    auto body = text->substr(text->find("CREATE TABLE"));
    // The comparison is exact, so even a change in spacing needs the file to be written again with
    // the command in the message.
    EXPECT_EQ(body, SchemeDump::Dump(*database)) << "run: SeedDatabase schema Vesk/Vesk.Core.Database/Scheme/VeskScheme.sql";
}

TEST(ShippedSeed, IsTheDatabaseItsScriptDescribes) {
    auto script = Platform::Storage::ReadFile(SourceRoot() / "Tools/SeedDatabase/Seed.sql");
    ASSERT_TRUE(script.has_value());
    TestSupport::TempDir folder;
    auto shipped = folder / "shipped.db";
    auto seed = ShippedSeed();
    // Wrapped in a span so that the bytes can be handed over as they are, where another test in
    // this program writes a string.
    Platform::Storage::WriteFileAtomically(shipped, std::span<const std::uint8_t>(seed));
    // Sums up a database file in one line of text. With a script it first fills the new file, and
    // with null it reads the file as it stands. Plain SQLite calls are used, so neither the
    // migrations nor the wrapper can change the seed before it is measured.
    auto facts = [](const fs::path& path, const std::string* script) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        if (script) sqlite3_exec(db, script->c_str(), nullptr, nullptr, nullptr);
        std::string result;
        for (const char* q : {"PRAGMA page_size;", "PRAGMA user_version;", "SELECT COUNT(*) FROM sqlite_master;",
                              "PRAGMA integrity_check;"}) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, q, -1, &stmt, nullptr);
            // Takes the first row alone. An intact database answers the integrity check with the
            // single row "ok", and any other text makes the comparison fail.
            if (sqlite3_step(stmt) == SQLITE_ROW) result += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            result += ";";
            // Each statement is finalized before the next query, because sqlite3_close refuses to
            // close a connection that still has open statements.
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return result;
    };
    // Compares the facts rather than the bytes, so the seed may differ from a newly built file in
    // details that do not matter here.
    EXPECT_EQ(facts(shipped, nullptr), facts(folder / "fresh.db", &*script));
    // Pins the values themselves, since two files that were wrong in the same way would still be
    // equal: page size 4096, user version 0, no schema objects, and an intact file.
    EXPECT_EQ(facts(shipped, nullptr), "4096;0;0;ok;");
}

}  // namespace
}  // namespace VeskDatabaseTests
