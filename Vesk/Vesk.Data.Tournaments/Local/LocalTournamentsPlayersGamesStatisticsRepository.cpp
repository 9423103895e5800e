/*
 * Keeps the game statistics of tournament players in TOURNAMENTS_PLAYERS_GAMES_STATISTICS, one row
 * per user, tournament, season, game and property. Reads share a select text and a cursor mapper,
 * and both batch inserts go through WriteBatch, which serializes the property value first.
 * ClearDirty and MarkAllDirty name the token in their WHERE, so they change a row only while it
 * still holds the token they were given or have read; SetDirty has no such condition.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersGamesStatisticsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/CleanRowsMarking.h"
#include "Vesk/Vesk.Core.Database/Migrations/MigrationSteps.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsPlayersGamesStatisticsQueries.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentsPlayersGamesStatisticsRepository::LocalTournamentsPlayersGamesStatisticsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<Core::Properties::IPropertyValueSerializer<std::string>>
        propertyValueToEntryValueSerializer,
    std::unique_ptr<LocalTournamentPlayerGameStatisticsItemFromCursorMapper> itemFromCursorMapper)
    : _database(std::move(database)),
      _propertyValueToEntryValueSerializer(std::move(propertyValueToEntryValueSerializer)),
      _itemFromCursorMapper(std::move(itemFromCursorMapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_propertyValueToEntryValueSerializer)
        throw Platform::ArgumentNullException("propertyValueToEntryValueSerializer");
    if (!_itemFromCursorMapper)
        throw Platform::ArgumentNullException("itemFromCursorMapper");
}

std::vector<LocalTournamentPlayerGameStatisticsItem> LocalTournamentsPlayersGamesStatisticsRepository::Get(
    const std::string& userId, const std::string& tournamentId, const std::string& seasonId) {
    // The ids are bound by position, so their order must match the placeholders of the shared
    // select.
    return _database->Fetch(
        TournamentsPlayersGamesStatisticsQueries::GetSelectTournamentPlayerGameStatisticsQuery(),
        *_itemFromCursorMapper, userId, tournamentId, seasonId);
}

// A row whose key is already stored keeps its value, token and flag; the new one is dropped
// without an error.
void LocalTournamentsPlayersGamesStatisticsRepository::AddOrIgnore(
    const std::vector<LocalTournamentPlayerGameStatisticsItem>& items) {
    WriteBatch(
        "INSERT OR IGNORE INTO TOURNAMENTS_PLAYERS_GAMES_STATISTICS(USER_ID, TOURNAMENT_ID, "
        "TOURNAMENT_SEASON_ID, "
        "GAME_ID, GAME_PROPERTY_ID, GAME_PROPERTY_VALUE, TOKEN, IS_DIRTY) VALUES (?,?,?,?,?,?,?,?);",
        items);
}

// On an existing key the value and the flag are replaced, but an empty incoming token becomes NULL
// through NULLIF and COALESCE falls back to the stored one. With A stored, an incoming B gives B
// and an empty token leaves A. ON CONFLICT needs a unique index over these five columns.
void LocalTournamentsPlayersGamesStatisticsRepository::AddOrUpdate(
    const std::vector<LocalTournamentPlayerGameStatisticsItem>& items) {
    WriteBatch(
        "INSERT INTO TOURNAMENTS_PLAYERS_GAMES_STATISTICS(USER_ID, TOURNAMENT_ID, TOURNAMENT_SEASON_ID, "
        "GAME_ID, "
        "GAME_PROPERTY_ID, GAME_PROPERTY_VALUE, TOKEN, IS_DIRTY) VALUES (?,?,?,?,?,?,?,?) ON CONFLICT "
        "(USER_ID,TOURNAMENT_ID,TOURNAMENT_SEASON_ID,GAME_ID,GAME_PROPERTY_ID) DO UPDATE SET "
        "GAME_PROPERTY_VALUE = "
        "excluded.GAME_PROPERTY_VALUE,TOKEN = COALESCE(NULLIF(excluded.TOKEN, ''), TOKEN),IS_DIRTY = "
        "excluded.IS_DIRTY;",
        items);
}

// Sets the flag on the player's rows for all games and properties of one season, whatever their
// token.
void LocalTournamentsPlayersGamesStatisticsRepository::SetDirty(const std::string& userId,
                                                                const std::string& tournamentId,
                                                                const std::string& seasonId, bool isDirty) {
    _database->Execute(
        "UPDATE TOURNAMENTS_PLAYERS_GAMES_STATISTICS SET IS_DIRTY = ? WHERE USER_ID = ? AND TOURNAMENT_ID = "
        "? AND "
        "TOURNAMENT_SEASON_ID = ?;",
        isDirty, userId, tournamentId, seasonId);
}

// The first item of each pair names the row and the token it must still hold; the second supplies
// the value and token to store. If the first has token A and the row has since been rewritten with
// B, the update matches nothing and the row keeps its value and its flag.
void LocalTournamentsPlayersGamesStatisticsRepository::ClearDirty(const std::vector<SettledStatistic>& settled) {
    Core::Database::MigrationSteps::RunInTransaction(*_database, [&](Core::Database::IDatabase& database) {
        for (const auto& [sent, now] : settled) {
            const auto& item = sent.TournamentPlayerGameStatisticsItem();
            const auto& statistic = item.StatisticsItem();
            // Same serializer as in WriteBatch, so both paths store the value in the same form.
            auto value = _propertyValueToEntryValueSerializer->Serialize(now.GamePropertyValue().PropertyValue());
            database.Execute(
                "UPDATE TOURNAMENTS_PLAYERS_GAMES_STATISTICS SET GAME_PROPERTY_VALUE = ?, TOKEN = ?, IS_DIRTY = 0 "
                "WHERE USER_ID = ? AND TOURNAMENT_ID = ? AND TOURNAMENT_SEASON_ID = ? AND GAME_ID = ? AND "
                "GAME_PROPERTY_ID = ? AND TOKEN = ?;",
                std::move(value), now.Token(), statistic.UserId(), item.TournamentId(), item.TournamentSeasonId(),
                statistic.GameId(), statistic.GamePropertyValue().GamePropertyId(), sent.Token());
        }
    });
}

// Hands MarkCleanRowsDirty three steps: read the user's clean rows from all tournaments, test one
// row with the authenticator, and mark one row dirty.
void LocalTournamentsPlayersGamesStatisticsRepository::MarkAllDirty(
    const std::string& userId, const ILocalTournamentPlayerGameStatisticsItemAuthenticator& authenticator) {
    Core::Database::MarkCleanRowsDirty<LocalTournamentPlayerGameStatisticsItem>(
        *_database,
        {[&] {
             // The select text is extended with a WHERE of its own, hence the leading space.
             return _database->Fetch(
                 TournamentsPlayersGamesStatisticsQueries::BeginSelectTournamentPlayerGameStatisticsQuery() +
                     " WHERE TOURNAMENTS_PLAYERS_GAMES_STATISTICS.USER_ID = ? AND "
                     "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.IS_DIRTY = 0;",
                 *_itemFromCursorMapper, userId);
         },
         [&](const LocalTournamentPlayerGameStatisticsItem& row) { return authenticator.IsAuthentic(row); },
         [](Core::Database::IDatabase& database, const LocalTournamentPlayerGameStatisticsItem& row) {
             const auto& item = row.TournamentPlayerGameStatisticsItem();
             const auto& statistic = item.StatisticsItem();
             // The token condition leaves alone a row whose token changed after it was read.
             database.Execute(
                 "UPDATE TOURNAMENTS_PLAYERS_GAMES_STATISTICS SET IS_DIRTY = 1 WHERE USER_ID = ? AND "
                 "TOURNAMENT_ID = ? AND TOURNAMENT_SEASON_ID = ? AND GAME_ID = ? AND GAME_PROPERTY_ID = ? AND "
                 "TOKEN = ?;",
                 statistic.UserId(), item.TournamentId(), item.TournamentSeasonId(), statistic.GameId(),
                 statistic.GamePropertyValue().GamePropertyId(), row.Token());
         }});
}

// Binds by position, so the statement must take eight values in the order user, tournament,
// season, game, property, value, token, flag. The batch shares one transaction, and an empty batch
// executes no statement.
void LocalTournamentsPlayersGamesStatisticsRepository::WriteBatch(
    const char* statement, const std::vector<LocalTournamentPlayerGameStatisticsItem>& items) {
    Core::Database::MigrationSteps::RunInTransaction(*_database, [&](Core::Database::IDatabase& database) {
        for (const auto& row : items) {
            const auto& item = row.TournamentPlayerGameStatisticsItem();
            const auto& statistic = item.StatisticsItem();
            auto entryValue = _propertyValueToEntryValueSerializer->Serialize(
                statistic.GamePropertyValue().PropertyValue());
            database.Execute(statement, statistic.UserId(), item.TournamentId(), item.TournamentSeasonId(),
                             statistic.GameId(), statistic.GamePropertyValue().GamePropertyId(),
                             std::move(entryValue), row.Token(), row.IsDirty());
        }
    });
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
