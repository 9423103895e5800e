/*
 * Table and column names for players' game statistics within a tournament season.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsPlayersGamesStatisticsScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_PLAYERS_GAMES_STATISTICS";
    // User, tournament, season, game and property together tell which value a row holds; leaving
    // one out of a filter can mix values from different seasons or games.
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* TournamentId = "TOURNAMENT_ID";
    static constexpr const char* TournamentSeasonId = "TOURNAMENT_SEASON_ID";
    static constexpr const char* GameId = "GAME_ID";
    static constexpr const char* GamePropertyId = "GAME_PROPERTY_ID";
    static constexpr const char* GamePropertyValue = "GAME_PROPERTY_VALUE";
    static constexpr const char* Token = "TOKEN";
    static constexpr const char* IsDirty = "IS_DIRTY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
