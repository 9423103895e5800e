/*
 * Names the table of tournament periods and the text ids for its rows.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsPeriodsScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_PERIODS";
    static constexpr const char* Id = "ID";

    // The stored text has an extra word that the constants drop: OnceInDayId is once_in_a_day.
    // None and unknown are separate ids and should not be merged.
    class Ids {
    public:
        static constexpr const char* NoneId = "none";
        static constexpr const char* OnceInDayId = "once_in_a_day";
        static constexpr const char* OnceInWeekId = "once_in_a_week";
        static constexpr const char* OnceInMonthId = "once_in_a_month";
        static constexpr const char* OnceInYearId = "once_in_a_year";
        static constexpr const char* UnknownId = "unknown";
    };
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
