/*
 * Holds the table and column names for saved games of daily challenges.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class DailyChallengesGamesSavesScheme {
public:
    static constexpr const char* TableName = "DAILY_CHALLENGES_GAMES_SAVES";
    // The user and the day have long prefixed names here, not USER_ID and DAY_TIMESTAMP as in the
    // days' results, so a column mapper made for one table does not fit the other.
    static constexpr const char* DailyChallengeDayResultUserId = "DAILY_CHALLENGE_DAY_RESULT_USER_ID";
    static constexpr const char* DailyChallengeDayResultDayTimestamp = "DAILY_CHALLENGE_DAY_RESULT_DAY_TIMESTAMP";
    static constexpr const char* GameId = "GAME_ID";
    static constexpr const char* Token = "TOKEN";
    static constexpr const char* Data = "DATA";
    static constexpr const char* IsDirty = "IS_DIRTY";
    static constexpr const char* CreatedAt = "CREATED_AT";
    static constexpr const char* UpdatedAt = "UPDATED_AT";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
