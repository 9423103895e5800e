/*
 * Table and column names for tournament leaderboards; tournament, game and game property appear
 * together here, as they do in the leaderboard rewards table, beside sorting order and size.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsLeaderboardsScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_LEADERBOARDS";
    static constexpr const char* TournamentId = "TOURNAMENT_ID";
    static constexpr const char* GameId = "GAME_ID";
    static constexpr const char* GamePropertyId = "GAME_PROPERTY_ID";
    static constexpr const char* TournamentLeaderboardSortingOrderId = "TOURNAMENT_LEADERBOARD_SORTING_ORDER_ID";
    static constexpr const char* Size = "SIZE";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
