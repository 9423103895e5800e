/*
 * Names the daily challenge month states table and its ID column; the nested Ids class holds row
 * values, not column names, so the two kinds of string stay apart.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class DailyChallengesMonthsStatesScheme {
public:
    static constexpr const char* TableName = "DAILY_CHALLENGES_MONTHS_STATES";
    static constexpr const char* Id = "ID";

    class Ids {
    public:
        static constexpr const char* NoneId = "none";
        static constexpr const char* InProgressId = "in_progress";
        static constexpr const char* CompletedId = "completed";
    };
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
