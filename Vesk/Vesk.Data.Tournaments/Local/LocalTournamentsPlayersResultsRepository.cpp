/*
 * Stores each player's result for a tournament season in TOURNAMENTS_PLAYERS_RESULTS, with a
 * state, two times, a token and a dirty flag. Both batch inserts run through WriteBatch, which
 * maps the state to its stored form, and the reads turn rows back into results through the cursor
 * mapper. ClearDirty and MarkAllDirty compare the token in their WHERE, so a row rewritten with
 * another token in the meantime is left alone. Both SetDirty forms change the flag whatever the
 * token is.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersResultsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/CleanRowsMarking.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/Migrations/MigrationSteps.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentsPlayersResultsRepository::LocalTournamentsPlayersResultsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<TournamentPlayerResultStateToEntryValueMapper> resultStateToEntryValueMapper,
    std::unique_ptr<TournamentSeasonStateToEntryValueMapper> seasonStateToEntryValueMapper,
    std::unique_ptr<LocalTournamentPlayerResultFromCursorMapper> resultFromCursorMapper)
    : _database(std::move(database)),
      _resultStateToEntryValueMapper(std::move(resultStateToEntryValueMapper)),
      _seasonStateToEntryValueMapper(std::move(seasonStateToEntryValueMapper)),
      _resultFromCursorMapper(std::move(resultFromCursorMapper)) {
    // The checks look at the members, as the moved-from parameters are already null; the first
    // missing dependency is the one reported.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_resultStateToEntryValueMapper)
        throw Platform::ArgumentNullException("resultStateToEntryValueMapper");
    if (!_seasonStateToEntryValueMapper)
        throw Platform::ArgumentNullException("seasonStateToEntryValueMapper");
    if (!_resultFromCursorMapper)
        throw Platform::ArgumentNullException("resultFromCursorMapper");
}

std::optional<LocalTournamentPlayerResult>
LocalTournamentsPlayersResultsRepository::GetLocalTournamentPlayerResult(const std::string& userId,
                                                                         const std::string& tournamentId,
                                                                         const std::string& seasonId) {
    auto rows = _database->Fetch(
        "SELECT * FROM TOURNAMENTS_PLAYERS_RESULTS WHERE TOURNAMENTS_PLAYERS_RESULTS.USER_ID = ? AND "
        "TOURNAMENTS_PLAYERS_RESULTS.TOURNAMENT_ID = ? AND TOURNAMENTS_PLAYERS_RESULTS.TOURNAMENT_SEASON_ID "
        "= ?;",
        *_resultFromCursorMapper, userId, tournamentId, seasonId);
    // The query names the same three columns as the conflict key of AddOrUpdate, which has to be
    // unique, so at most one row can match.
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// True gives the dirty rows and false the clean ones, never both together. MarkAllDirty relies on
// the false form.
std::vector<LocalTournamentPlayerResult>
LocalTournamentsPlayersResultsRepository::GetLocalTournamentPlayerResults(const std::string& userId,
                                                                          bool isDirty) {
    return _database->Fetch(
        "SELECT * FROM TOURNAMENTS_PLAYERS_RESULTS WHERE TOURNAMENTS_PLAYERS_RESULTS.USER_ID = ? AND "
        "TOURNAMENTS_PLAYERS_RESULTS.IS_DIRTY = ?;",
        *_resultFromCursorMapper, userId, isDirty);
}

// Adding a result whose key is already stored changes nothing, so the old state, times, token and
// flag remain.
void LocalTournamentsPlayersResultsRepository::AddOrIgnore(
    const std::vector<LocalTournamentPlayerResult>& results) {
    WriteBatch(
        "INSERT OR IGNORE INTO TOURNAMENTS_PLAYERS_RESULTS(USER_ID, TOURNAMENT_ID, TOURNAMENT_SEASON_ID, "
        "TOURNAMENT_PLAYER_RESULT_STATE_ID, CREATED_AT, UPDATED_AT, TOKEN, IS_DIRTY) VALUES "
        "(?,?,?,?,?,?,?,?);",
        results);
}

// CREATED_AT is written only for a new row; a conflict keeps it and replaces the state, UPDATED_AT
// and the flag. An empty incoming token becomes NULL and COALESCE then picks the stored one. With
// CREATED_AT 100 and token A stored, an incoming result with CREATED_AT 200 and an empty token
// leaves both 100 and A.
void LocalTournamentsPlayersResultsRepository::AddOrUpdate(
    const std::vector<LocalTournamentPlayerResult>& results) {
    WriteBatch(
        "INSERT INTO TOURNAMENTS_PLAYERS_RESULTS(USER_ID, TOURNAMENT_ID, TOURNAMENT_SEASON_ID, "
        "TOURNAMENT_PLAYER_RESULT_STATE_ID, CREATED_AT, UPDATED_AT, TOKEN, IS_DIRTY) VALUES "
        "(?,?,?,?,?,?,?,?) ON "
        "CONFLICT (USER_ID,TOURNAMENT_ID,TOURNAMENT_SEASON_ID) DO UPDATE SET "
        "TOURNAMENT_PLAYER_RESULT_STATE_ID = "
        "excluded.TOURNAMENT_PLAYER_RESULT_STATE_ID,UPDATED_AT = excluded.UPDATED_AT,TOKEN = "
        "COALESCE(NULLIF(excluded.TOKEN, ''), TOKEN),IS_DIRTY = excluded.IS_DIRTY;",
        results);
}

// True for clean and dirty rows alike, since the flag is not part of the query.
bool LocalTournamentsPlayersResultsRepository::Contains(const std::string& userId,
                                                        const std::string& tournamentId,
                                                        const std::string& seasonId) {
    Core::Database::ColumnValueMapper<std::string> userIdColumn("USER_ID");
    return !_database
                ->Fetch(
                    "SELECT USER_ID FROM TOURNAMENTS_PLAYERS_RESULTS WHERE USER_ID = ? AND TOURNAMENT_ID = ? "
                    "AND "
                    "TOURNAMENT_SEASON_ID = ?;",
                    userIdColumn, userId, tournamentId, seasonId)
                .empty();
}

// Reaches the user's results in all tournaments and seasons; the overload with more ids is limited
// to one season.
void LocalTournamentsPlayersResultsRepository::SetDirty(const std::string& userId, bool isDirty) {
    _database->Execute("UPDATE TOURNAMENTS_PLAYERS_RESULTS SET IS_DIRTY = ? WHERE USER_ID = ?;", isDirty,
                       userId);
}

void LocalTournamentsPlayersResultsRepository::SetDirty(const std::string& userId,
                                                        const std::string& tournamentId,
                                                        const std::string& seasonId, bool isDirty) {
    _database->Execute(
        "UPDATE TOURNAMENTS_PLAYERS_RESULTS SET IS_DIRTY = ? WHERE USER_ID = ? AND TOURNAMENT_ID = ? AND "
        "TOURNAMENT_SEASON_ID = ?;",
        isDirty, userId, tournamentId, seasonId);
}

// A result read with token A loses its flag only while the row still holds A. If the row was
// rewritten with B, the update matches nothing and the flag written with B stays. State and times
// are neither compared nor changed.
void LocalTournamentsPlayersResultsRepository::ClearDirty(
    const std::vector<LocalTournamentPlayerResult>& results) {
    Core::Database::MigrationSteps::RunInTransaction(*_database, [&](Core::Database::IDatabase& database) {
        for (const auto& row : results) {
            const auto& result = row.Result();
            database.Execute(
                "UPDATE TOURNAMENTS_PLAYERS_RESULTS SET IS_DIRTY = 0 WHERE USER_ID = ? AND TOURNAMENT_ID = ? "
                "AND TOURNAMENT_SEASON_ID = ? AND TOKEN = ?;",
                result.UserId(), result.TournamentId(), result.TournamentSeasonId(), row.Token());
        }
    });
}

void LocalTournamentsPlayersResultsRepository::MarkAllDirty(const std::string& userId,
                                                            const ILocalTournamentPlayerResultAuthenticator& authenticator) {
    // The first step fetches just the clean rows, so rows that are already dirty are neither
    // tested nor written. The authenticator judges the rows, and the last step marks a single one.
    Core::Database::MarkCleanRowsDirty<LocalTournamentPlayerResult>(
        *_database, {[&] { return GetLocalTournamentPlayerResults(userId, false); },
                     [&](const LocalTournamentPlayerResult& row) { return authenticator.IsAuthentic(row); },
                     [](Core::Database::IDatabase& database, const LocalTournamentPlayerResult& row) {
                         const auto& result = row.Result();
                         // Matching the token as well as the key skips a row that was replaced
                         // after it was read.
                         database.Execute(
                             "UPDATE TOURNAMENTS_PLAYERS_RESULTS SET IS_DIRTY = 1 WHERE USER_ID = ? AND "
                             "TOURNAMENT_ID = ? AND TOURNAMENT_SEASON_ID = ? AND TOKEN = ?;",
                             result.UserId(), result.TournamentId(), result.TournamentSeasonId(), row.Token());
                     }});
}

// Binds by position, so the statement must list user, tournament, season, state, created, updated,
// token and flag in this order, as the column lists of both callers do. The batch shares one
// transaction, and an empty one executes no statement.
void LocalTournamentsPlayersResultsRepository::WriteBatch(
    const char* statement, const std::vector<LocalTournamentPlayerResult>& results) {
    Core::Database::MigrationSteps::RunInTransaction(*_database, [&](Core::Database::IDatabase& database) {
        for (const auto& row : results) {
            const auto& result = row.Result();
            // Both times come from the result itself; no clock is read here.
            database.Execute(statement, result.UserId(), result.TournamentId(), result.TournamentSeasonId(),
                             _resultStateToEntryValueMapper->Map(result.State()), result.CreatedAt(),
                             result.UpdatedAt(), row.Token(), row.IsDirty());
        }
    });
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
