/*
 * Names the table of season duration units and the text ids for its rows.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsSeasonsDurationsTypesScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_SEASONS_DURATIONS_TYPES";
    static constexpr const char* Id = "ID";

    // Units run from month down to hour; there is no year here, although TournamentsPeriodsScheme
    // has a yearly period.
    class Ids {
    public:
        static constexpr const char* MonthId = "month";
        static constexpr const char* WeekId = "week";
        static constexpr const char* DayId = "day";
        static constexpr const char* HourId = "hour";
        static constexpr const char* UnknownId = "unknown";
    };
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
