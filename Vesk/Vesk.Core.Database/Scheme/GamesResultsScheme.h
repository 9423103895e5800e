/*
 * Table and column names for game results, which carry a user, a game and two time columns; the
 * result's own key column is RESULT_ID, not ID.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class GamesResultsScheme {
public:
    static constexpr const char* TableName = "GAMES_RESULTS";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* ResultId = "RESULT_ID";
    static constexpr const char* GameId = "GAME_ID";
    static constexpr const char* CreatedAt = "CREATED_AT";
    static constexpr const char* UpdatedAt = "UPDATED_AT";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
