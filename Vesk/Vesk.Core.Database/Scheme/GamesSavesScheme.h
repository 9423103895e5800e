/*
 * Table and column names for saved games; the save's key column is SAVE_ID, and the saved content
 * sits in DATA beside the user, game, token and time columns.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class GamesSavesScheme {
public:
    static constexpr const char* TableName = "GAMES_SAVES";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* SaveId = "SAVE_ID";
    static constexpr const char* GameId = "GAME_ID";
    static constexpr const char* Data = "DATA";
    static constexpr const char* Token = "TOKEN";
    static constexpr const char* CreatedAt = "CREATED_AT";
    static constexpr const char* UpdatedAt = "UPDATED_AT";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
