/*
 * Looks up a tournament, or its texts in one language, by tournament id. Each lookup runs one
 * SELECT through its own cursor mapper and reduces the row list to an optional: the first row, or
 * nullopt when nothing matched. The column aliases in the SELECT lists are the names the rows
 * carry, so a renamed alias has to be matched in the mapper that reads it.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentsRepository::TournamentsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<TournamentFromCursorMapper> tournamentFromCursorMapper,
    std::unique_ptr<TournamentInfoFromCursorMapper> tournamentInfoFromCursorMapper)
    : _database(std::move(database)),
      _tournamentFromCursorMapper(std::move(tournamentFromCursorMapper)),
      _tournamentInfoFromCursorMapper(std::move(tournamentInfoFromCursorMapper)) {
    // Checked after the moves, hence on the members; the moved-from parameters would all compare
    // as null.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_tournamentFromCursorMapper)
        throw Platform::ArgumentNullException("tournamentFromCursorMapper");
    if (!_tournamentInfoFromCursorMapper)
        throw Platform::ArgumentNullException("tournamentInfoFromCursorMapper");
}

// Gives the tournament together with its schedule and its latest season, either of which may be
// missing without making the lookup fail.
std::optional<Core::Entities::Tournament> TournamentsRepository::GetTournament(
    const std::string& tournamentId) {
    // The subquery joins only the season with the highest SEASON_INDEX: with seasons 1, 2 and 3,
    // only 3 is joined. Joining on TOURNAMENT_ID directly would give one row per season and leave
    // it open which one front() picks. HAS_SCHEDULE and HAS_SEASON are -1 when the LEFT JOIN found
    // no row, and a real ROWID otherwise.
    auto rows = _database->Fetch(
        "SELECT TOURNAMENTS.ID AS TOURNAMENT_ID,TOURNAMENTS.CLASS AS CLASS,TOURNAMENTS.FAMILY AS FAMILY,"
        "IFNULL(TOURNAMENTS_SCHEDULES.ROWID, -1) AS HAS_SCHEDULE,TOURNAMENTS_SCHEDULES.IS_ACTIVE AS "
        "IS_ACTIVE,"
        "IFNULL(TOURNAMENTS_SEASONS.ROWID, -1) AS HAS_SEASON,TOURNAMENTS_SEASONS.ID AS SEASON_ID,"
        "TOURNAMENTS_SEASONS.SEASON_INDEX AS SEASON_INDEX,"
        "TOURNAMENTS_SEASONS.TOURNAMENT_SEASON_STATE_ID AS TOURNAMENT_SEASON_STATE_ID,"
        "TOURNAMENTS_SEASONS.GROUP_TIME_OFFSET AS GROUP_TIME_OFFSET,TOURNAMENTS_SEASONS.ANNOUNCE_DATE AS "
        "ANNOUNCE_DATE,"
        "TOURNAMENTS_SEASONS.START_DATE AS START_DATE,TOURNAMENTS_SEASONS.END_DATE AS END_DATE "
        "FROM TOURNAMENTS LEFT JOIN TOURNAMENTS_SCHEDULES ON TOURNAMENTS_SCHEDULES.TOURNAMENT_ID = "
        "TOURNAMENTS.ID "
        "LEFT JOIN TOURNAMENTS_SEASONS ON TOURNAMENTS_SEASONS.ID = (SELECT LAST.ID FROM TOURNAMENTS_SEASONS "
        "AS LAST "
        "WHERE LAST.TOURNAMENT_ID = TOURNAMENTS.ID ORDER BY LAST.SEASON_INDEX DESC LIMIT 1) "
        "WHERE TOURNAMENTS.ID = ?;",
        *_tournamentFromCursorMapper, tournamentId);
    // An unknown id is a normal outcome, and front() on an empty vector would be undefined
    // behaviour.
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// There is no fallback to another language; a caller that wants one has to ask again with a
// different code.
std::optional<Core::Entities::TournamentInfo> TournamentsRepository::GetTournamentInfo(
    const std::string& tournamentId, const std::string& language) {
    // The INNER JOIN means that a tournament needs both a text row in this language and a details
    // row. If either is missing, the result is nullopt.
    auto rows = _database->Fetch(
        "SELECT TOURNAMENTS_LOCALIZATIONS.TOURNAMENT_ID AS TOURNAMENT_ID,TOURNAMENTS_LOCALIZATIONS.NAME AS "
        "NAME,"
        "TOURNAMENTS_LOCALIZATIONS.DESCRIPTION AS DESCRIPTION,TOURNAMENTS_LOCALIZATIONS.ANNOUNCE AS ANNOUNCE,"
        "TOURNAMENTS_DETAILS.COVER AS COVER,TOURNAMENTS_DETAILS.ICON AS ICON,TOURNAMENTS_DETAILS.PRIORITY AS "
        "PRIORITY "
        "FROM TOURNAMENTS_LOCALIZATIONS INNER JOIN TOURNAMENTS_DETAILS ON TOURNAMENTS_DETAILS.TOURNAMENT_ID "
        "= "
        "TOURNAMENTS_LOCALIZATIONS.TOURNAMENT_ID WHERE TOURNAMENTS_LOCALIZATIONS.TOURNAMENT_ID = ? AND "
        "TOURNAMENTS_LOCALIZATIONS.LANGUAGE = ?;",
        *_tournamentInfoFromCursorMapper, tournamentId, language);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
