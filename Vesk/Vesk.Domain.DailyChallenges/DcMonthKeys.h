#pragma once
// Calendar months of the backend's keys: a month key is the unix time of 00:00 UTC on the
// first of the month, and a month id is the calendar month number, January 1 to December 12.
// Dates outside the years 1 to 9999 are refused with ArgumentOutOfRangeException.
#include <chrono>
#include <cstdint>

namespace Korvashane::Vesk::Domain::DailyChallenges {

class DcMonthKeys {
public:
    // The UTC calendar month of a unix time.
    static std::chrono::year_month MonthOf(std::int64_t timestamp);
    static std::int64_t KeyOf(std::chrono::year_month month);
    static std::int32_t MonthIdOf(std::int64_t timestamp);
    // The key of the calendar month after the one the unix time falls in.
    static std::int64_t NextMonthKey(std::int64_t timestamp);
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
