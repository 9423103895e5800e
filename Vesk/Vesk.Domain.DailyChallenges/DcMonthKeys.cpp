/*
 * Converts unix times to calendar months and back: MonthOf is the first step for any timestamp,
 * and KeyOf leads back to one.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthKeys.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Utils/DateTimeExtentions.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

std::chrono::year_month DcMonthKeys::MonthOf(std::int64_t timestamp) {
    // Flooring to whole days, where a plain cast would round toward 1970, keeps earlier times on
    // their own day: -1 falls on 31 December 1969.
    std::chrono::year_month_day date(
        std::chrono::floor<std::chrono::days>(Core::UnixTime::GetDateTime(timestamp)));
    return date.year() / date.month();
}

std::int64_t DcMonthKeys::KeyOf(std::chrono::year_month month) {
    // Checked first, because an invalid month has no defined conversion to a day.
    if (!month.ok())
        throw Platform::ArgumentOutOfRangeException("The month is not a valid date");
    return Core::DateTimeExtentions::GetMonthTimestamp(std::chrono::sys_days(month / 1));
}

std::int32_t DcMonthKeys::MonthIdOf(std::int64_t timestamp) {
    return static_cast<std::int32_t>(static_cast<unsigned>(MonthOf(timestamp).month()));
}

std::int64_t DcMonthKeys::NextMonthKey(std::int64_t timestamp) {
    // Adding a month carries into the year: any time in December 2023 gives 1704067200, the first
    // of January 2024.
    return KeyOf(MonthOf(timestamp) + std::chrono::months(1));
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
