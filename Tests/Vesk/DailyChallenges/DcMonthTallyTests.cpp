/*
 * Checks how rows of single days add up to a month's counts of completed and in-progress days,
 * with no cloud or database involved. Rows go in one at a time through Add, and for a day that
 * occurs twice their order matters unless one of them is at 100. The outcome is read either as
 * bare counts from Progress or as a whole month from Result, which also takes the month's length
 * and a lowest count of completed days.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Tests/Vesk/DailyChallenges/DailyChallengesFixture.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthTally.h"

using namespace DailyChallengesTests;
using Korvashane::Vesk::Core::Entities::DcMonthState;
using Korvashane::Vesk::Domain::DailyChallenges::DcMonthTally;

namespace {

// Rows of February 2026 (28 days), added as the callers add them: the cloud's first, then
// this device's.
TEST(DcMonthTallyTest, ADayOnceAt100StaysCompletedWhateverRowOfItComesLater) {
    struct Case {
        const char* name;
        std::vector<std::pair<unsigned, std::int32_t>> rows;  // day of the month, progress
        std::int32_t inProgress, completed;
    };
    // In the sixth case day 3 reaches 100, day 4 stands at 20 and the later 50 of day 3 changes
    // nothing, so one day is completed and one in progress.
    const std::vector<Case> cases{
        {"completed in the cloud, lower on this device", {{3, 100}, {3, 40}}, 0, 1},
        {"completed in the cloud, 0 on this device", {{3, 100}, {3, 0}}, 0, 1},
        {"lower in the cloud, completed on this device", {{3, 40}, {3, 100}}, 0, 1},
        {"completed on both", {{3, 100}, {3, 100}}, 0, 1},
        {"in progress on both: the later row counts", {{3, 60}, {3, 40}}, 1, 0},
        {"two days, one completed before a lower row of it", {{3, 100}, {4, 20}, {3, 50}}, 1, 1},
        {"a progress out of range counts in neither", {{3, 101}, {4, -1}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DcMonthTally tally;
        for (const auto& [day, progress] : c.rows) tally.Add(DayKey(2026, 2, day), progress);
        EXPECT_EQ(tally.Progress().DaysInProgress(), c.inProgress);
        EXPECT_EQ(tally.Progress().DaysCompleted(), c.completed);
    }
}

TEST(DcMonthTallyTest, AMonthWhoseEveryDayWasCompletedSomewhereIsCompleted) {
    DcMonthTally tally;
    for (unsigned day = 1; day <= 28; ++day) tally.Add(DayKey(2026, 2, day), 100);
    tally.Add(DayKey(2026, 2, 14), 30);  // an older unpushed row of a day completed on another device
    const auto result = tally.Result("player", MonthKey(2026, 2), 28, 0, 1, 2);
    EXPECT_EQ(result.DaysCompleted(), 28);
    EXPECT_EQ(result.DaysInProgress(), 0);
    EXPECT_EQ(result.State(), DcMonthState::Completed);
    EXPECT_EQ(result.UserId(), "player");
}

TEST(DcMonthTallyTest, TheResultNeverCountsFewerCompletedDaysThanItIsGivenNorMoreThanTheMonthHas) {
    DcMonthTally tally;
    tally.Add(DayKey(2026, 2, 1), 100);
    tally.Add(DayKey(2026, 2, 2), 50);
    tally.Add(DayKey(2026, 2, 3), 50);
    EXPECT_EQ(tally.Result("player", MonthKey(2026, 2), 28, 0, 1, 2).DaysCompleted(), 1);
    // One completed day and two in progress were added. The given 27 raises the completed days
    // from 1 to 27, which leaves 28 - 27 = 1 day, so the two in progress are cut to 1.
    const auto raised = tally.Result("player", MonthKey(2026, 2), 28, 27, 1, 2);
    EXPECT_EQ(raised.DaysCompleted(), 27);
    EXPECT_EQ(raised.DaysInProgress(), 1) << "no more days in progress than the month has left";
    // 40 is more than the month has, so it is cut to 28. No day is left to be in progress, and the
    // state follows the raised count, not the one day that was added.
    const auto capped = tally.Result("player", MonthKey(2026, 2), 28, 40, 1, 2);
    EXPECT_EQ(capped.DaysCompleted(), 28);
    EXPECT_EQ(capped.DaysInProgress(), 0);
    EXPECT_EQ(capped.State(), DcMonthState::Completed);
}

}  // namespace
