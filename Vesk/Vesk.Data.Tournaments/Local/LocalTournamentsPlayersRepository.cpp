/*
 * Records which users are in which tournament season, in TOURNAMENTS_PLAYERS, with a join time, an
 * update time and a dirty flag. Both inserts stamp UPDATED_AT with the current time, while the
 * updates that change just the flag leave it alone. These statements use no token, so ClearDirty
 * compares the join time to tell whether the row is still the one the caller holds.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentsPlayersRepository::LocalTournamentsPlayersRepository(
    std::shared_ptr<Core::Database::IDatabase> database)
    : _database(std::move(database)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
}

// A user already recorded for the season keeps the old row, join time and flag included. In
// SQLite, OR IGNORE also drops a row that breaks a NOT NULL or CHECK rule, without an error.
void LocalTournamentsPlayersRepository::AddOrIgnoreLocalTournamentPlayer(
    const RawLocalTournamentPlayer& player) {
    _database->Execute(
        "INSERT OR IGNORE INTO TOURNAMENTS_PLAYERS(USER_ID, TOURNAMENT_ID, TOURNAMENT_SEASON_ID, UPDATED_AT, "
        "JOINED_AT, IS_DIRTY) VALUES (?,?,?,?,?,?);",
        player.UserId(), player.TournamentId(), player.TournamentSeasonId(),
        Core::UnixTime::GetUnixTimestamp(), player.JoinedAt(), player.IsDirty());
}

// Overwrites the join time and flag of an existing row, so passing a clean player clears a stored
// dirty flag.
void LocalTournamentsPlayersRepository::AddOrUpdateLocalTournamentPlayer(
    const LocalTournamentPlayer& player) {
    const auto& entry = player.TournamentPlayer();
    _database->Execute(
        "INSERT INTO TOURNAMENTS_PLAYERS(USER_ID, TOURNAMENT_ID, TOURNAMENT_SEASON_ID, UPDATED_AT, "
        "JOINED_AT, "
        "IS_DIRTY) VALUES (?,?,?,?,?,?) ON CONFLICT (USER_ID, TOURNAMENT_ID, TOURNAMENT_SEASON_ID) DO UPDATE "
        "SET "
        "UPDATED_AT = excluded.UPDATED_AT,JOINED_AT = excluded.JOINED_AT,IS_DIRTY = excluded.IS_DIRTY;",
        entry.Player().UserId(), entry.TournamentId(), entry.TournamentSeasonId(),
        Core::UnixTime::GetUnixTimestamp(), entry.JoinedAt(), player.IsDirty());
}

bool LocalTournamentsPlayersRepository::Contains(const std::string& tournamentId, const std::string& seasonId,
                                                 const std::string& userId) {
    // Reads the one selected column; the result depends only on whether a row came back.
    Core::Database::ColumnValueMapper<std::string> userIdColumn("USER_ID");
    // Season is bound before tournament to match this text, not the parameter order.
    return !_database
                ->Fetch(
                    "SELECT USER_ID FROM TOURNAMENTS_PLAYERS WHERE USER_ID = ? AND TOURNAMENT_SEASON_ID = ? "
                    "AND "
                    "TOURNAMENT_ID = ?;",
                    userIdColumn, userId, seasonId, tournamentId)
                .empty();
}

// False for a clean row and also for a player without a row; Contains tells the two apart.
bool LocalTournamentsPlayersRepository::IsDirty(const std::string& tournamentId, const std::string& seasonId,
                                                const std::string& userId) {
    Core::Database::ColumnValueMapper<std::string> userIdColumn("USER_ID");
    return !_database
                ->Fetch(
                    "SELECT USER_ID FROM TOURNAMENTS_PLAYERS WHERE USER_ID = ? AND TOURNAMENT_SEASON_ID = ? "
                    "AND TOURNAMENT_ID = ? AND IS_DIRTY = 1;",
                    userIdColumn, userId, seasonId, tournamentId)
                .empty();
}

void LocalTournamentsPlayersRepository::SetDirty(const std::string& userId, const std::string& tournamentId,
                                                 const std::string& seasonId, bool isDirty) {
    _database->Execute(
        "UPDATE TOURNAMENTS_PLAYERS SET IS_DIRTY = ? WHERE USER_ID = ? AND TOURNAMENT_ID = ? AND "
        "TOURNAMENT_SEASON_ID = ?;",
        isDirty, userId, tournamentId, seasonId);
}

// If the player was read with JOINED_AT 100 and the row now holds 200, nothing matches and the row
// keeps its flag.
void LocalTournamentsPlayersRepository::ClearDirty(const LocalTournamentPlayer& player) {
    const auto& entry = player.TournamentPlayer();
    _database->Execute(
        "UPDATE TOURNAMENTS_PLAYERS SET IS_DIRTY = 0 WHERE USER_ID = ? AND TOURNAMENT_ID = ? AND "
        "TOURNAMENT_SEASON_ID = ? AND JOINED_AT = ?;",
        entry.Player().UserId(), entry.TournamentId(), entry.TournamentSeasonId(), entry.JoinedAt());
}

// One statement covers the user's rows in all tournaments and seasons, clean or dirty alike.
void LocalTournamentsPlayersRepository::MarkAllDirty(const std::string& userId) {
    _database->Execute("UPDATE TOURNAMENTS_PLAYERS SET IS_DIRTY = 1 WHERE USER_ID = ?;", userId);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
