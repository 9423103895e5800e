/*
 * Reads players' results for one game property in a tournament season, either for a single user or
 * as a sorted and limited list. Both queries add their own WHERE to the same select text and use
 * the same cursor mapper, so a change to that select reaches both. Nothing is written here.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentsPlayersGamesStatisticsResultsRepository.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsPlayersGamesStatisticsResultsQueries.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentsPlayersGamesStatisticsResultsRepository::
    LocalTournamentsPlayersGamesStatisticsResultsRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::unique_ptr<LocalTournamentPlayerGameResultFromCursorMapper> gameResultFromCursorMapper)
    : _database(std::move(database)), _gameResultFromCursorMapper(std::move(gameResultFromCursorMapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_gameResultFromCursorMapper)
        throw Platform::ArgumentNullException("gameResultFromCursorMapper");
}

std::optional<LocalTournamentPlayerGameStatisticsResult>
LocalTournamentsPlayersGamesStatisticsResultsRepository::GetLocalTournamentPlayerGameStatisticsResult(
    const TournamentLeaderboardSettings& settings) {
    // The WHERE text starts without a space, so the shared select has to end with whitespace.
    auto rows = _database->Fetch(
        TournamentsPlayersGamesStatisticsResultsQueries::GetSelectTournamentPlayersGamesResultsQuery() +
            "WHERE TOURNAMENTS_PLAYERS.USER_ID = ? AND TOURNAMENTS_PLAYERS.TOURNAMENT_ID = ? AND "
            "TOURNAMENTS_PLAYERS.TOURNAMENT_SEASON_ID = ? AND TOURNAMENTS_PLAYERS_GAMES_STATISTICS.GAME_ID = "
            "? AND "
            "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.GAME_PROPERTY_ID = ?;",
        *_gameResultFromCursorMapper, settings.UserId(), settings.TournamentId(), settings.SeasonId(),
        settings.GameId(), settings.GamePropertyId());
    // No row means the user is not in that season or has no value for that property.
    if (rows.empty())
        return std::nullopt;
    // The vector is local, so its first element can be moved out instead of copied.
    return std::move(rows.front());
}

std::vector<LocalTournamentPlayerGameStatisticsResult>
LocalTournamentsPlayersGamesStatisticsResultsRepository::GetLocalTournamentPlayersGameStatisticsResults(
    const TournamentLeaderboardResultSettings& settings) {
    // The direction and the limit are the only parts written into the text: one of two
    // keywords and a decimal integer, never an outside text.
    const char* direction = settings.SortingOrder() == Core::Entities::SortingOrder::Desc ? "DESC" : "ASC";
    // The five placeholders stand for tournament, season, earliest join time, game and property,
    // in that order. With Desc and a limit of 10 the text ends in DESC LIMIT 10; players with
    // equal values come in no fixed order.
    auto query =
        TournamentsPlayersGamesStatisticsResultsQueries::GetSelectTournamentPlayersGamesResultsQuery() +
        "WHERE TOURNAMENTS_PLAYERS.TOURNAMENT_ID = ? AND TOURNAMENTS_PLAYERS.TOURNAMENT_SEASON_ID = ? AND "
        "TOURNAMENTS_PLAYERS.JOINED_AT >= ? AND TOURNAMENTS_PLAYERS_GAMES_STATISTICS.GAME_ID = ? AND "
        "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.GAME_PROPERTY_ID = ? ORDER BY "
        "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.GAME_PROPERTY_VALUE " +
        std::string(direction) + " " + fmt::format("LIMIT {0};", settings.Limit());
    const auto& leaderboard = settings.TournamentLeaderboardSettings();
    // The user id of the leaderboard settings is not bound, so the list covers all players who
    // joined at or after GroupTime.
    return _database->Fetch(query, *_gameResultFromCursorMapper, leaderboard.TournamentId(),
                            leaderboard.SeasonId(), settings.GroupTime(), leaderboard.GameId(),
                            leaderboard.GamePropertyId());
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
