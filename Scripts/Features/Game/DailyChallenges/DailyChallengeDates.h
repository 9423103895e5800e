#pragma once
// Dates of the daily challenges. A date is a time point read by its own clock fields: a day's
// local 00:00 and the backend's UTC 00:00 of the same date are equal values.
#include <chrono>
#include <cstdint>
#include <string>

namespace Korvashane::Tessaline::Features::Game::DailyChallengeDates {

using Date = std::chrono::sys_seconds;

// 0001-01-01 00:00:00, the "no date" of the records.
inline constexpr Date MinDate{std::chrono::seconds(-62135596800LL)};

inline Date DayOf(Date dateTime) {
    return std::chrono::floor<std::chrono::days>(dateTime);
}
inline bool SameDate(Date a, Date b) {
    return DayOf(a) == DayOf(b);
}
inline std::chrono::year_month_day Fields(Date dateTime) {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(dateTime));
}
inline Date FirstOfMonth(Date dateTime) {
    const auto ymd = Fields(dateTime);
    return std::chrono::sys_days(ymd.year() / ymd.month() / 1);
}
inline std::int32_t DaysInMonth(Date dateTime) {
    const auto ymd = Fields(dateTime);
    return static_cast<std::int32_t>(
        static_cast<unsigned>((ymd.year() / ymd.month() / std::chrono::last).day()));
}
inline bool SameMonth(Date a, Date b) {
    return FirstOfMonth(a) == FirstOfMonth(b);
}
// 0 = Sunday to 6 = Saturday.
inline std::int32_t DayOfWeek(Date dateTime) {
    return static_cast<std::int32_t>(
        std::chrono::weekday(std::chrono::floor<std::chrono::days>(dateTime)).c_encoding());
}
inline std::int32_t DayOfMonth(Date dateTime) {
    return static_cast<std::int32_t>(static_cast<unsigned>(Fields(dateTime).day()));
}

// The device's current local date and time.
Date LocalNow();
// The culture-independent text of a date, "MM/dd/yyyy HH:mm:ss", the same under every device language.
std::string InvariantText(Date dateTime);
// "December 2026": the English month name and the year, whatever the device's language.
// The month's name in English, whatever the device's language; empty outside 1 to 12.
const char* MonthName(unsigned month);
std::string YearMonthText(Date dateTime);

}  // namespace Korvashane::Tessaline::Features::Game::DailyChallengeDates
