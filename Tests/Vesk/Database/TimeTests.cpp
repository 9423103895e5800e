/*
 * Checks how dates turn into Unix seconds and back: the keys of a day and a month, the month
 * length, the cut of fractions, and the range of years. At builds UTC dates for a table of cases,
 * and each row goes through the three key functions. The remaining tests cover local dates, round
 * trips, refused dates and the current time. That last one swaps the platform clock, which is
 * shared state, and must put it back.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Vesk/Vesk.Core/Utils/DateTimeExtentions.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace {

using namespace std::chrono;
using Korvashane::Vesk::Core::DateTimeExtentions;
using Korvashane::Vesk::Core::UnixTime;

sys_time<milliseconds> At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0, int ms = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss) + milliseconds(ms);
}

struct KeyCase {
    sys_time<milliseconds> date;
    // Second at which the date's UTC day opens: 1709164800 is 19782 * 86400, midnight of
    // 2024-02-29. The month key is the same for day 1, here 28 days earlier.
    std::int64_t day;
    std::int64_t month;
    int daysInMonth;
};

TEST(DateKeys, DayAndMonthKeysAroundBoundaries) {
    const KeyCase cases[] = {
        {At(2024, 2, 29, 15, 30), 1709164800, 1706745600, 29},         // leap day
        {At(2023, 2, 28, 23, 59, 59, 999), 1677542400, 1675209600, 28}, // common February, last instant
        {At(2024, 3, 1), 1709251200, 1709251200, 31},                  // first instant of a month
        {At(2023, 12, 31, 23, 59, 59), 1703980800, 1701388800, 31},    // last second of a year
        {At(2024, 1, 1), 1704067200, 1704067200, 31},                  // first second of a year
        {At(2000, 2, 29, 12), 951782400, 949363200, 29},               // leap century
        {At(1900, 2, 28, 12), -2203977600, -2206310400, 28},           // non-leap century
        {At(2024, 4, 30, 23, 59), 1714435200, 1711929600, 30},
        {At(1969, 12, 31, 23, 59, 59, 500), -86400, -2678400, 31},     // before 1970 still floors to its day
        {At(1970, 1, 1, 0, 0, 0, 900), 0, 0, 31},
        {At(1, 1, 1, 10), -62135596800, -62135596800, 31},             // first day of year 1
        {At(9999, 12, 31, 23, 59, 59), 253402214400, 253399622400, 31}, // last day of year 9999
    };
    for (const auto& c : cases) {
        // Names the failing row by its day key, since the loop runs the same three checks on each
        // row.
        SCOPED_TRACE(c.day);
        EXPECT_EQ(DateTimeExtentions::GetDayTimestamp(c.date), c.day);
        EXPECT_EQ(DateTimeExtentions::GetMonthTimestamp(c.date), c.month);
        EXPECT_EQ(DateTimeExtentions::GetDaysInMonth(c.date), c.daysInMonth);
    }
}

TEST(DateKeys, LocalDatesConvertByTheirFieldsWithoutAZoneShift) {
    local_time<seconds> local(sys_days(year(2024) / 2 / 29).time_since_epoch() + hours(23) + minutes(30));
    EXPECT_EQ(DateTimeExtentions::GetDayTimestamp(local), 1709164800);
    // 23:30 adds 84600 seconds to the day key; a zone shift would change this sum.
    EXPECT_EQ(UnixTime::GetUnixTimestamp(local), 1709164800 + 23 * 3600 + 30 * 60);
}

TEST(UnixTimeConversion, CutsFractionsTowardZeroAndRoundTrips) {
    EXPECT_EQ(UnixTime::GetUnixTimestamp(At(1970, 1, 1, 0, 0, 0, 900)), 0);
    // -0.9 s becomes 0 and not -1, while the day key of a date before 1970 floors: half a second
    // before the epoch gives -86400.
    EXPECT_EQ(UnixTime::GetUnixTimestamp(sys_time<milliseconds>(milliseconds(-900))), 0);
    EXPECT_EQ(UnixTime::GetDateTime(0), sys_seconds(seconds(0)));
    EXPECT_EQ(UnixTime::GetUnixTimestamp(UnixTime::GetDateTime(1709220645)), 1709220645);
    EXPECT_EQ(UnixTime::GetUnixTimestamp(At(1, 1, 1)), UnixTime::MinTimestamp);
    EXPECT_EQ(UnixTime::GetUnixTimestamp(At(9999, 12, 31, 23, 59, 59)), UnixTime::MaxTimestamp);
}

TEST(UnixTimeConversion, RefusesDatesOutsideTheYearsOneToNineThousandNineHundredNinetyNine) {
    EXPECT_THROW(UnixTime::GetDateTime(UnixTime::MaxTimestamp + 1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(UnixTime::GetDateTime(UnixTime::MinTimestamp - 1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeExtentions::GetDayTimestamp(At(10000, 1, 1)), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeExtentions::GetMonthTimestamp(At(0, 12, 31)), Platform::ArgumentOutOfRangeException);
}

TEST(UnixTimeConversion, NowComesFromThePlatformClock) {
    auto clock = Platform::Time::UseManualClock();
    // The 999 ms must be cut off; rounding would give 1709220646.
    clock->SetUtcNow(system_clock::time_point(seconds(1709220645)) + milliseconds(999));
    EXPECT_EQ(UnixTime::GetUnixTimestamp(), 1709220645);
    // Later tests in this process read the same clock. EXPECT_EQ goes on after a failure, so this
    // line is still reached.
    Platform::Time::SetClock(std::make_shared<Platform::SystemClock>());
}

}  // namespace
