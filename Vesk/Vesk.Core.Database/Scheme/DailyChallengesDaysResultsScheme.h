/*
 * Holds the table and column names for the results of daily challenge days. USER_ID, TOKEN,
 * IS_DIRTY, CREATED_AT and UPDATED_AT are spelled as in the months' results, so a query joining
 * both tables must qualify them.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class DailyChallengesDaysResultsScheme {
public:
    static constexpr const char* TableName = "DAILY_CHALLENGES_DAYS_RESULTS";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* DayTimestamp = "DAY_TIMESTAMP";
    static constexpr const char* Progress = "PROGRESS";
    static constexpr const char* CreatedAt = "CREATED_AT";
    static constexpr const char* UpdatedAt = "UPDATED_AT";
    static constexpr const char* Token = "TOKEN";
    static constexpr const char* IsDirty = "IS_DIRTY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
