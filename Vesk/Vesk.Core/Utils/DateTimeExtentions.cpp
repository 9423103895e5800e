/*
 * Works out day and month keys and month lengths from calendar dates that the header's templates
 * have already reduced to UTC.
 */
#include "Vesk/Vesk.Core/Utils/DateTimeExtentions.h"

namespace Korvashane::Vesk::Core {

using namespace std::chrono;

std::int64_t DateTimeExtentions::DayTimestamp(year_month_day date) {
    return duration_cast<seconds>(sys_days(date).time_since_epoch()).count();
}

std::int64_t DateTimeExtentions::MonthTimestamp(year_month_day date) {
    // Moves to the first of the month: 2024-02-17 becomes 2024-02-01, giving 1706745600.
    return DayTimestamp(date.year() / date.month() / day(1));
}

int DateTimeExtentions::DaysInMonth(year_month_day date) {
    // Leap years are covered by the calendar: February 2024 gives 29, February 2023 gives 28.
    return static_cast<int>(static_cast<unsigned>((date.year() / date.month() / last).day()));
}

}  // namespace Korvashane::Vesk::Core
