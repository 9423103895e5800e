/*
 * Holds the table and column names for the results of daily challenge months. A cursor raises
 * KeyNotFoundException for a column the query did not return, so a query must select each column
 * its mapper reads.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class DailyChallengesMonthsResultsScheme {
public:
    static constexpr const char* TableName = "DAILY_CHALLENGES_MONTHS_RESULTS";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* DailyChallengeMonthId = "DAILY_CHALLENGE_MONTH_ID";
    // Differs from the month's id above only by STATE, so the two are easily swapped in a query.
    static constexpr const char* DailyChallengeMonthStateId = "DAILY_CHALLENGE_MONTH_STATE_ID";
    static constexpr const char* DaysTotal = "DAYS_TOTAL";
    static constexpr const char* DaysInProgress = "DAYS_IN_PROGRESS";
    static constexpr const char* DaysCompleted = "DAYS_COMPLETED";
    static constexpr const char* MonthTimestamp = "MONTH_TIMESTAMP";
    static constexpr const char* CreatedAt = "CREATED_AT";
    static constexpr const char* UpdatedAt = "UPDATED_AT";
    static constexpr const char* Token = "TOKEN";
    static constexpr const char* IsDirty = "IS_DIRTY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
