/*
 * Reads and writes statistics rows through SQL. Reads share one joined SELECT and go through the
 * cursor mapper. Writes that take a list of rows go through WriteBatch, which serializes each
 * value, hands it to a per-row writer and keeps the whole list in one transaction. Tokens are
 * stored as given; they also serve in WHERE clauses to tell whether a row is still the one the
 * caller saw.
 */
#include "Vesk/Vesk.Data.Users/Local/LocalUsersGamesStatisticsRepository.h"

#include <exception>
#include <string>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/CleanRowsMarking.h"

namespace Korvashane::Vesk::Data::Users::Local {

namespace {
// The statement has no closing semicolon so that callers can append a further condition. The
// aliases give the result plain column names without the table prefix. The inner join supplies the
// type id the mapper needs, and it also drops a statistic whose property has no row in
// GAMES_PROPERTIES.
constexpr const char* kSelectStatistics =
    "SELECT S.USER_ID AS USER_ID, S.GAME_PROPERTY_ID AS GAME_PROPERTY_ID, "
    "S.GAME_PROPERTY_VALUE AS GAME_PROPERTY_VALUE, S.GAME_ID AS GAME_ID, S.TOKEN AS TOKEN, "
    "S.IS_DIRTY AS IS_DIRTY, P.GAME_PROPERTY_TYPE_ID AS GAME_PROPERTY_TYPE_ID "
    "FROM USERS_GAMES_STATISTICS AS S INNER JOIN GAMES_PROPERTIES AS P ON P.ID = S.GAME_PROPERTY_ID "
    "WHERE S.USER_ID = ?";

// The flag is stored as an integer, and the mapper takes exactly 1 as dirty.
std::int32_t Flag(bool value) {
    return value ? 1 : 0;
}
}  // namespace

LocalUsersGamesStatisticsRepository::LocalUsersGamesStatisticsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<Core::Properties::IPropertyValueSerializer<std::string>> entryValueSerializer,
    std::unique_ptr<LocalUserGameStatisticsItemFromCursorMapper> localUserGameStatisticsItemFromCursorMapper)
    : _database(std::move(database)),
      _entryValueSerializer(std::move(entryValueSerializer)),
      _localUserGameStatisticsItemFromCursorMapper(std::move(localUserGameStatisticsItemFromCursorMapper)) {
    // Fails at construction rather than at the first query. The fields are tested since the
    // parameters were moved from.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_entryValueSerializer)
        throw Platform::ArgumentNullException("entryValueSerializer");
    if (!_localUserGameStatisticsItemFromCursorMapper)
        throw Platform::ArgumentNullException("localUserGameStatisticsItemFromCursorMapper");
}

// Returns the user's rows for all games, and an empty list when there are none. The SELECT sets no
// order, so callers can't rely on one.
std::vector<LocalUserGameStatisticsItem> LocalUsersGamesStatisticsRepository::GetLocalUserGameStatistics(
    const std::string& userId) {
    return _database->Fetch(std::string(kSelectStatistics) + ";",
                            *_localUserGameStatisticsItemFromCursorMapper, userId);
}

// The appended condition adds a second placeholder, so the arguments must stay in this order: user
// id, then game id.
std::vector<LocalUserGameStatisticsItem> LocalUsersGamesStatisticsRepository::GetLocalUserGameStatistics(
    const std::string& userId, const std::string& gameTypeId) {
    return _database->Fetch(std::string(kSelectStatistics) + " AND S.GAME_ID = ?;",
                            *_localUserGameStatisticsItemFromCursorMapper, userId, gameTypeId);
}

void LocalUsersGamesStatisticsRepository::AddOrIgnoreLocalUserGameStatistics(
    const std::vector<LocalUserGameStatisticsItem>& gameStatisticsValues) {
    WriteBatch(gameStatisticsValues,
               [this](const LocalUserGameStatisticsItem& row, const std::string& entryValue) {
                   // An existing row with the same user, property and game keeps its value, token
                   // and flag, while the other rows of the batch are still inserted.
                   InsertRow(row, entryValue, " ON CONFLICT(USER_ID, GAME_PROPERTY_ID, GAME_ID) DO NOTHING;");
               });
}

void LocalUsersGamesStatisticsRepository::AddOrUpdateLocalUserGameStatistics(
    const std::vector<LocalUserGameStatisticsItem>& gameStatisticsValues) {
    WriteBatch(gameStatisticsValues,
               [this](const LocalUserGameStatisticsItem& row, const std::string& entryValue) {
                   // excluded names the row that was to be inserted. Value and token are replaced
                   // together, because a new value beside the old token would no longer pass the
                   // authenticity check. When a list names the same key twice, the later entry
                   // wins.
                   InsertRow(row, entryValue,
                             " ON CONFLICT(USER_ID, GAME_PROPERTY_ID, GAME_ID) DO UPDATE SET "
                             "GAME_PROPERTY_VALUE = excluded.GAME_PROPERTY_VALUE, TOKEN = excluded.TOKEN, "
                             "IS_DIRTY = excluded.IS_DIRTY;");
               });
}

// Changes existing rows only: an item with no matching row updates nothing and doesn't fail the
// batch.
void LocalUsersGamesStatisticsRepository::UpdateLocalUserGameStatistics(
    const std::vector<LocalUserGameStatisticsItem>& gameStatisticsValues) {
    WriteBatch(gameStatisticsValues,
               [this](const LocalUserGameStatisticsItem& row, const std::string& entryValue) {
                   const auto& item = row.StatisticsItem();
                   // The arguments follow the placeholders: three new values first, then the three
                   // key parts, with the game id before the property id.
                   _database->Execute(
                       "UPDATE USERS_GAMES_STATISTICS SET GAME_PROPERTY_VALUE = ?, TOKEN = ?, IS_DIRTY = ? "
                       "WHERE USER_ID = ? AND GAME_ID = ? AND GAME_PROPERTY_ID = ?;",
                       entryValue, row.Token(), Flag(row.IsDirty()), item.UserId(), item.GameId(),
                       item.GamePropertyValue().GamePropertyId());
               });
}

// One statement covers all the user's rows in every game, whatever their tokens, so it needs no
// batch.
void LocalUsersGamesStatisticsRepository::SetLocalUserGameStatisticsDirty(const std::string& userId,
                                                                          bool isDirty) {
    _database->Execute("UPDATE USERS_GAMES_STATISTICS SET IS_DIRTY = ? WHERE USER_ID = ?;", Flag(isDirty),
                       userId);
}

// The token stands for the value that was sent. If a row was sent with 10 and has since been set
// to 12 with a new token, the WHERE clause finds no match and the row stays dirty for the next
// push.
void LocalUsersGamesStatisticsRepository::ClearLocalUserGameStatisticsDirty(
    const std::vector<LocalUserGameStatisticsItem>& sent) {
    // The serialized text isn't needed here, but WriteBatch still produces it for each row, so a
    // serializer that throws also fails this call.
    WriteBatch(sent, [this](const LocalUserGameStatisticsItem& row, const std::string&) {
        const auto& item = row.StatisticsItem();
        _database->Execute(
            "UPDATE USERS_GAMES_STATISTICS SET IS_DIRTY = 0 WHERE USER_ID = ? AND GAME_ID = ? AND "
            "GAME_PROPERTY_ID = ? AND TOKEN = ?;",
            item.UserId(), item.GameId(), item.GamePropertyValue().GamePropertyId(), row.Token());
    });
}

// Hands MarkCleanRowsDirty three steps: how to read the user's rows, how to test one for
// authenticity, and how to mark one. The first two capture locals by reference, so they are valid
// only during this call.
void LocalUsersGamesStatisticsRepository::MarkAllLocalUserGameStatisticsDirty(
    const std::string& userId, const ILocalUserGameStatisticsItemAuthenticator& authenticator) {
    Core::Database::MarkCleanRowsDirty<LocalUserGameStatisticsItem>(
        *_database,
        {[&] { return GetLocalUserGameStatistics(userId); },
         [&](const LocalUserGameStatisticsItem& row) { return authenticator.IsAuthentic(row); },
         [](Core::Database::IDatabase& database, const LocalUserGameStatisticsItem& row) {
             // Matching the token as well as the key limits the mark to the row as it was read;
             // one that got another token in between is left alone.
             const auto& item = row.StatisticsItem();
             database.Execute("UPDATE USERS_GAMES_STATISTICS SET IS_DIRTY = 1 WHERE USER_ID = ? AND GAME_ID = ? AND "
                              "GAME_PROPERTY_ID = ? AND TOKEN = ?;",
                              item.UserId(), item.GameId(), item.GamePropertyValue().GamePropertyId(), row.Token());
         }});
}

// Shared by both insert variants, which differ only in the conflict clause. That clause is
// appended directly after VALUES(...), so it must begin with a space and bring the closing
// semicolon.
void LocalUsersGamesStatisticsRepository::InsertRow(const LocalUserGameStatisticsItem& row,
                                                    const std::string& entryValue, const char* onConflict) {
    const auto& item = row.StatisticsItem();
    _database->Execute(std::string("INSERT INTO USERS_GAMES_STATISTICS(USER_ID, GAME_PROPERTY_ID, GAME_ID, "
                                   "GAME_PROPERTY_VALUE, TOKEN, IS_DIRTY) VALUES(?, ?, ?, ?, ?, ?)") +
                           onConflict,
                       item.UserId(), item.GamePropertyValue().GamePropertyId(), item.GameId(), entryValue,
                       row.Token(), Flag(row.IsDirty()));
}

// Runs all rows in one transaction. If the third of five rows throws, the rollback takes back the
// first two and the last two are never tried. An empty list just opens and commits a transaction.
void LocalUsersGamesStatisticsRepository::WriteBatch(const std::vector<LocalUserGameStatisticsItem>& rows,
                                                     const RowWriter& writeRow) {
    try {
        _database->BeginTransaction();
        // Each value is serialized right before its write, so a serialization error also lands in
        // the handler below and undoes the earlier rows.
        for (const auto& row : rows)
            writeRow(row, _entryValueSerializer->Serialize(
                              row.StatisticsItem().GamePropertyValue().PropertyValue()));
        _database->Commit();
    } catch (...) {
        // The error is kept before the rollback, which may throw an error of its own.
        auto failure = std::current_exception();
        try {
            _database->Rollback();
        } catch (...) {
            // The original failure is what the caller needs to see.
        }
        // Callers get an AggregateException around the original error, so a handler for the
        // original type won't catch it directly.
        throw Platform::AggregateException(failure);
    }
}

}  // namespace Korvashane::Vesk::Data::Users::Local
