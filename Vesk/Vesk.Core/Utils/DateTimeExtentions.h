#pragma once
// Day and month keys: the unix time of 00:00 of a date's day, or of the first of its
// month, the date's fields taken as UTC.
#include <chrono>
#include <cstdint>

#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Vesk::Core {

class DateTimeExtentions {
public:
    template <typename Duration>
    static std::int64_t GetDayTimestamp(std::chrono::sys_time<Duration> dateTime) {
        return DayTimestamp(Date(dateTime));
    }
    template <typename Duration>
    static std::int64_t GetMonthTimestamp(std::chrono::sys_time<Duration> dateTime) {
        return MonthTimestamp(Date(dateTime));
    }
    template <typename Duration>
    static int GetDaysInMonth(std::chrono::sys_time<Duration> dateTime) {
        return DaysInMonth(Date(dateTime));
    }

    template <typename Duration>
    static std::int64_t GetDayTimestamp(std::chrono::local_time<Duration> dateTime) {
        return GetDayTimestamp(AsUtc(dateTime));
    }
    template <typename Duration>
    static std::int64_t GetMonthTimestamp(std::chrono::local_time<Duration> dateTime) {
        return GetMonthTimestamp(AsUtc(dateTime));
    }
    template <typename Duration>
    static int GetDaysInMonth(std::chrono::local_time<Duration> dateTime) {
        return GetDaysInMonth(AsUtc(dateTime));
    }

private:
    template <typename Duration>
    static std::chrono::sys_time<Duration> AsUtc(std::chrono::local_time<Duration> dateTime) {
        return std::chrono::sys_time<Duration>(dateTime.time_since_epoch());
    }
    // floor, not a cast: a time before 1970 still belongs to the day it falls in.
    template <typename Duration>
    static std::chrono::year_month_day Date(std::chrono::sys_time<Duration> dateTime) {
        UnixTime::GetUnixTimestamp(dateTime);  // refuses dates outside the years 1 to 9999
        return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(dateTime));
    }

    static std::int64_t DayTimestamp(std::chrono::year_month_day date);
    static std::int64_t MonthTimestamp(std::chrono::year_month_day date);
    static int DaysInMonth(std::chrono::year_month_day date);
};

}  // namespace Korvashane::Vesk::Core
