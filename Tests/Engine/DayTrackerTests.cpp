/*
 * Follows the set of days on which the game was used, from clock time to day keys, retention
 * figures and the stored history, and then the session counter. Each key is a local midnight in
 * seconds, so times within one day fall together. Tests set the clock first, then track, and read
 * the preferences back to show what a new tracker would load.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Engine/Scripts/Analytics/DayTracker.h"
#include "Engine/Scripts/Analytics/GameSession.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Tests/Engine/PrefsFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace Korvashane::Engine::Analytics;
using namespace std::chrono;

namespace {

system_clock::time_point At(int y, unsigned m, unsigned d, int hour = 0, int minute = 0) {
    return sys_days(year_month_day(year(y), month(m), day(d))) + hours(hour) + minutes(minute);
}

}  // namespace

class DayTrackerTests : public EngineTests::PrefsFixture {};

TEST_F(DayTrackerTests, DayKeyCountsSecondsFromYearOneToLocalMidnight) {
    // A time of 23:59 is cut back to its midnight, which on this date is the Unix epoch itself.
    EXPECT_EQ(DayTracker::DayKey(At(1970, 1, 1, 23, 59)), DayTracker::UnixEpochSeconds);
    EXPECT_EQ(DayTracker::DayKey(At(2026, 1, 16)) - DayTracker::DayKey(At(2026, 1, 15, 12)), 86400);
}

TEST_F(DayTrackerTests, TracksADateChangeOnTheClockAndSavesTheHistory) {
    clock->SetUtcNow(At(2026, 1, 15, 23, 50));
    DayTracker tracker;
    tracker.Track(Platform::Time::LocalNow());
    // The second call on the same day must add nothing.
    tracker.Track(Platform::Time::LocalNow());
    EXPECT_EQ(tracker.DaysHistory().size(), 1u);
    EXPECT_EQ(tracker.GetCurrentNDay(), 0);

    // 23:50 plus 20 minutes is 00:10 on the 16th. The current day number follows the clock, so it
    // is already 1 before that day is tracked.
    Wait(20 * 60);  // past midnight
    EXPECT_EQ(tracker.GetCurrentNDay(), 1);
    tracker.Track(Platform::Time::LocalNow());
    EXPECT_EQ(tracker.GetNDayRetentions(), (std::vector<std::int32_t>{0, 1}));

    auto key = std::to_string(DayTracker::DayKey(At(2026, 1, 15)));
    auto next = std::to_string(DayTracker::DayKey(At(2026, 1, 16)));
    // Every key is followed by a separator, the last one included.
    EXPECT_EQ(ReadBack().GetString(DayTracker::PrefsKey_DaysHistory), key + "|" + next + "|");
    EXPECT_EQ(DayTracker().DaysHistory().size(), 2u);
}

TEST_F(DayTrackerTests, LocalOffsetDecidesTheDay) {
    clock->SetUtcNow(At(2026, 1, 15, 23, 0));
    // 23:00 UTC on the 15th is 01:00 local time on the 16th, and the local date decides.
    Platform::Time::SetUtcOffsetSeconds(2 * 3600);
    DayTracker tracker;
    tracker.Track(Platform::Time::LocalNow());
    EXPECT_EQ(*tracker.DaysHistory().begin(), DayTracker::DayKey(At(2026, 1, 16)));
}

TEST_F(DayTrackerTests, RetentionFiguresFromGappedDays) {
    DayTracker tracker;
    for (int d : {0, 1, 2, 5, 6, 7}) tracker.Track(At(2026, 1, 1) + days(d) + hours(9));
    // Offsets count from the first tracked day, so the gap shows as a jump from 2 to 5. Six days
    // are tracked, in two runs of three.
    EXPECT_EQ(tracker.GetNDayRetentions(), (std::vector<std::int32_t>{0, 1, 2, 5, 6, 7}));
    EXPECT_EQ(tracker.GetSDayRetention(), 3);
    EXPECT_EQ(tracker.GetRDayRetention(), 5);
}

TEST_F(DayTrackerTests, NothingTrackedAndFutureFirstDay) {
    DayTracker tracker;
    EXPECT_EQ(tracker.GetCurrentNDay(), 0);
    EXPECT_EQ(tracker.GetNDayRetentions(), std::vector<std::int32_t>{0});
    EXPECT_EQ(tracker.GetSDayRetention(), 1);
    EXPECT_EQ(tracker.GetRDayRetention(), 0);
    tracker.Track(Platform::Time::LocalNow() + days(3));
    // The first day lies three days ahead; the result is held at 0 and does not become -3.
    EXPECT_EQ(tracker.GetCurrentNDay(), 0);
}

TEST_F(DayTrackerTests, TrackByTicksAddsDaysAndRefusesTicksOutsideTheCalendar) {
    DayTracker tracker;
    // One hour past midnight, to show that ticks are cut back to the day's key as well.
    auto ticks = (DayTracker::DayKey(At(2026, 2, 1)) + 3600) * DayTracker::TicksPerSecond;
    tracker.TrackByTicks(std::vector<std::int64_t>{ticks});
    tracker.TrackByTicks(std::nullopt);
    EXPECT_EQ(tracker.DaysHistory(), (std::set<std::int64_t>{DayTracker::DayKey(At(2026, 2, 1))}));
    EXPECT_THROW(tracker.TrackByTicks(std::vector<std::int64_t>{-1}), Platform::ArgumentOutOfRangeException);
}

TEST_F(DayTrackerTests, CorruptStoredPiecesAreSkippedWithAnError) {
    auto key = DayTracker::DayKey(At(2026, 1, 10));
    // Between the separators stand a piece that is no number, a valid key and a number that is not
    // a midnight. Only the valid key may be loaded.
    Store().SetString(DayTracker::PrefsKey_DaysHistory, "garbage|" + std::to_string(key) + "|12345|");
    TestSupport::LogCapture log;
    DayTracker tracker;
    EXPECT_EQ(tracker.DaysHistory(), (std::set<std::int64_t>{key}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "garbage"));
}

TEST_F(DayTrackerTests, SessionCounterCountsStartsAndKeepsTheFirstRunFirst) {
    {
        // The block destroys the first session before the second is made, as on a new launch.
        // StartSession raises the stored count to 1, but the running session keeps its own number,
        // 0.
        GameSession session;
        EXPECT_TRUE(session.IsFirstSession());
        session.StartSession();
        EXPECT_TRUE(session.IsFirstSession());
        EXPECT_EQ(session.GetSession(), 0);
    }
    EXPECT_EQ(ReadBack().GetInt(GameSession::DataSessionKey), 1);
    GameSession second;
    EXPECT_EQ(second.Id(), 1);
    EXPECT_FALSE(second.IsFirstSession());
}
