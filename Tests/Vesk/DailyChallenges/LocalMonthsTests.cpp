/*
 * Exercises the local storage of months: the twelve calendar months with their reward items, a
 * user's month results and rewards, and the summaries that read those two together. A result needs
 * a known user and calendar month, and a reward needs its month's result, so results are written
 * first. States are stored as texts through a pair of mappers, and a token covers the numbers of a
 * result. Some tests edit the tables directly to reach rows that the foreign keys would refuse.
 */
#include <gtest/gtest.h>

#include <set>

#include "Tests/Vesk/DailyChallenges/DailyChallengesFixture.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DcMonthStateFromEntryIdMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResultTokenSource.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/MonthStateEntryIdFromDcMonthStateMapper.h"

using namespace DailyChallengesTests;

namespace {

class LocalMonthsTest : public DailyChallengesFixture {
protected:
    // Reads through the summaries and not through monthsResults, so a test that writes a result
    // also checks that the summary shows it. A missing month marks the test as failed but still
    // returns a default summary.
    DL::LocalDcMonthSummary StoredMonth(int year, unsigned month) {
        auto row = summaries->GetLocalDcMonthSummary(user, MonthKey(year, month));
        EXPECT_TRUE(row.has_value());
        return row.value_or(DL::LocalDcMonthSummary());
    }
};

TEST_F(LocalMonthsTest, TheShippedConfigurationGivesTwelveCalendarMonthsWithCatalogRewards) {
    auto all = months->GetDcMonths();
    ASSERT_EQ(all.size(), 12u);
    // Sets drop duplicates, so twelve entries in each mean that no month is listed twice and no
    // two months share a reward item.
    std::set<std::int32_t> ids;
    std::set<std::string> items;
    for (const auto& month : all) {
        ids.insert(month.Id());
        items.insert(month.RewardCatalogItem().Id());
        EXPECT_FALSE(month.RewardCatalogItem().Path().empty()) << "joined with its catalog row";
    }
    EXPECT_EQ(ids, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(items.size(), 12u);
    auto december = months->GetDcMonth(12);
    EXPECT_EQ(december.RewardCatalogItem().Id(), "Bottle_08");
    EXPECT_EQ(december.RewardCatalogItem().Path(), "Bottles/Bottle_08");
    EXPECT_EQ(december.RewardCatalogItem().Class(), "bottle");
    EXPECT_THROW(months->GetDcMonth(13), Platform::ArgumentOutOfRangeException);
}

TEST_F(LocalMonthsTest, AMonthWhoseRewardItemIsMissingFromTheCatalogIsAbsent) {
    // With foreign keys on, the update to an item that the catalog lacks would be refused.
    database->Execute("PRAGMA foreign_keys = OFF;");
    database->Execute("UPDATE DAILY_CHALLENGES_MONTHS SET REWARD_CATALOG_ITEM_ID = 'Gone' WHERE ID = 3;");
    // The two reads treat the gap differently: asking for the month throws, just as for the
    // unknown month 13, while the list leaves it out and returns the other eleven.
    EXPECT_THROW(months->GetDcMonth(3), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(months->GetDcMonths().size(), 11u);
}

TEST_F(LocalMonthsTest, DecembersMonthResultIsStoredAndReadBack) {
    // Month numbers run from 1 to 12, so December is the one to show a number that is off by one
    // or wraps round to 0.
    monthsResults->AddOrUpdateDcMonthResult({MonthRow(user, 2025, 12, DcMonthState::Completed, 31, 0, true)});
    auto december = StoredMonth(2025, 12).Result();
    EXPECT_EQ(december.DcMonthResult().MonthId(), 12);
    EXPECT_EQ(december.DcMonthResult().DaysTotal(), 31);
    EXPECT_EQ(december.DcMonthResult().State(), DcMonthState::Completed);
    EXPECT_TRUE(DL::LocalDcMonthResultAuthenticator().IsAuthentic(december));
}

TEST_F(LocalMonthsTest, AMonthUpsertAlwaysReplacesCountsAndStateAndKeepsTheCreationTime) {
    monthsResults->AddOrUpdateDcMonthResult({MonthRow(user, 2026, 1, DcMonthState::Completed, 31, 0, false)});
    // The arguments after the state are the days of the month, the completed days, the days in
    // progress and the creation and update times. Here a completed month falls back to 2 completed
    // days, and the store accepts it: unlike a day at 100, a month has no final value here, so a
    // caller that must not lower a count has to merge before it writes.
    DcMonthResult lower(user, MonthKey(2026, 1), 1, DcMonthState::InProgress, 31, 2, 1, 900, 950);
    monthsResults->AddOrUpdateDcMonthResult(
        {DL::LocalDcMonthResult(lower, DL::LocalDcMonthResultAuthenticator().CreateToken(lower), true)});
    auto stored = StoredMonth(2026, 1).Result();
    EXPECT_EQ(stored.DcMonthResult().State(), DcMonthState::InProgress);
    EXPECT_EQ(stored.DcMonthResult().DaysCompleted(), 2);
    EXPECT_EQ(stored.DcMonthResult().CreatedAt(), 100);
    EXPECT_EQ(stored.DcMonthResult().UpdatedAt(), 950);
    EXPECT_TRUE(stored.IsDirty());
    EXPECT_TRUE(monthsResults->GetLocalDcMonthResult(user, MonthKey(2026, 1)).value().IsDirty());
}

TEST_F(LocalMonthsTest, RefusedMonthsAndRewardsAreNotStored) {
    // Month 13 is not in the calendar and "nobody" is not a known user, so of the three results in
    // the call only March is stored.
    DcMonthResult unknownMonth(user, MonthKey(2026, 1), 13, DcMonthState::InProgress, 31, 0, 1, 1, 1);
    monthsResults->AddOrUpdateDcMonthResult({DL::LocalDcMonthResult(unknownMonth, "t", true),
                                             MonthRow("nobody", 2026, 2, DcMonthState::None, 0, 0, true),
                                             MonthRow(user, 2026, 3, DcMonthState::None, 0, 0, true)});
    // April has no result, so its reward is refused, while March's is stored although it comes
    // later in the same call.
    rewards->AddOrUpdateLocalDcUsersMonthsRewards(
        {RewardRow(user, 2026, 4, false), RewardRow(user, 2026, 3, false)});
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_MONTHS_RESULTS;"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_USERS_MONTHS_REWARDS;"), 1)
        << "a reward needs its month result";
}

TEST_F(LocalMonthsTest, TheMonthTokenTextIsSixDecimalNumbersAndChangesWithEachOfThem) {
    // The text holds the month's key, its number, the state as a number (1 for InProgress), the
    // days of the month, the completed days and the days in progress. February 2024 has 29 days,
    // being in a leap year.
    DL::LocalDcMonthResultTokenSource leap(MonthKey(2024, 2), 2, DcMonthState::InProgress, 29, 3, 2);
    EXPECT_EQ(leap.ToString(), std::to_string(MonthKey(2024, 2)) + "-2-1-29-3-2");

    auto base = MonthRow(user, 2026, 1, DcMonthState::InProgress, 3, 2, false);
    const auto& r = base.DcMonthResult();
    // Each entry changes one of the six numbers and keeps the other five as in base, in the order
    // of the token's text. If one were left out of the token, its entry would still pass the check
    // below.
    const DcMonthResult altered[] = {
        DcMonthResult(user, r.MonthTimestamp() + 1, 1, r.State(), 31, 3, 2, 100, 200),
        DcMonthResult(user, r.MonthTimestamp(), 2, r.State(), 31, 3, 2, 100, 200),
        DcMonthResult(user, r.MonthTimestamp(), 1, DcMonthState::Completed, 31, 3, 2, 100, 200),
        DcMonthResult(user, r.MonthTimestamp(), 1, r.State(), 30, 3, 2, 100, 200),
        DcMonthResult(user, r.MonthTimestamp(), 1, r.State(), 31, 4, 2, 100, 200),
        DcMonthResult(user, r.MonthTimestamp(), 1, r.State(), 31, 3, 1, 100, 200),
    };
    EXPECT_TRUE(DL::LocalDcMonthResultAuthenticator().IsAuthentic(base));
    for (const auto& result : altered)
        EXPECT_FALSE(
            DL::LocalDcMonthResultAuthenticator().IsAuthentic(DL::LocalDcMonthResult(result, base.Token(), 0)))
            << result.ToString();
    EXPECT_TRUE(DL::LocalDcMonthResultAuthenticator().IsAuthentic(DL::LocalDcMonthResult(
        DcMonthResult("other", r.MonthTimestamp(), 1, r.State(), 31, 3, 2, 7, 8), base.Token(), false)))
        << "user and times are not guarded";
}

TEST_F(LocalMonthsTest, MonthStatesMapToTheirStoredTextsAndNothingElse) {
    DL::MonthStateEntryIdFromDcMonthStateMapper toText;
    DL::DcMonthStateFromEntryIdMapper toState;
    const std::pair<DcMonthState, const char*> pairs[] = {{DcMonthState::None, "none"},
                                                          {DcMonthState::InProgress, "in_progress"},
                                                          {DcMonthState::Completed, "completed"}};
    // Each pair is checked in both directions, so a state that was written reads back as itself.
    for (const auto& [state, text] : pairs) {
        EXPECT_EQ(toText.Map(state), text);
        EXPECT_EQ(toState.Map(text), state);
    }
    try {
        // The match is case-sensitive: "completed" is known, "Completed" is not, and an unknown
        // text throws instead of falling back to None.
        toState.Map("Completed");
        FAIL();
    } catch (const Platform::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "'Completed' is not supported!");
    }
    // The cast makes a state that none of the pairs above has, and it must fail before it can be
    // stored.
    EXPECT_THROW(toText.Map(static_cast<DcMonthState>(3)), Platform::NotImplementedException);
}

TEST_F(LocalMonthsTest, SummariesReadMonthsAscendingWithTheirRewardRows) {
    // March is written before January, so the ascending order below comes from the read and not
    // from the order of writing.
    monthsResults->AddOrUpdateDcMonthResult({MonthRow(user, 2026, 3, DcMonthState::InProgress, 1, 1, true),
                                             MonthRow(user, 2026, 1, DcMonthState::Completed, 31, 0, false)});
    rewards->AddOrUpdateLocalDcUsersMonthsRewards({RewardRow(user, 2026, 1, true)});
    auto all = summaries->GetLocalDcMonthsSummaries(user);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Result().DcMonthResult().MonthTimestamp(), MonthKey(2026, 1));
    EXPECT_EQ(all[1].Result().DcMonthResult().MonthTimestamp(), MonthKey(2026, 3));
    ASSERT_TRUE(all[0].UserReward().has_value());
    EXPECT_EQ(*all[0].UserReward(), RewardRow(user, 2026, 1, true));
    EXPECT_TRUE(all[0].UserReward()->IsDirty());
    EXPECT_TRUE(DL::LocalDcUserMonthRewardAuthenticator().IsAuthentic(*all[0].UserReward()));
    EXPECT_FALSE(all[1].UserReward().has_value());
    EXPECT_FALSE(summaries->GetLocalDcMonthSummary(user, MonthKey(2026, 2)).has_value())
        << "the catalog knows February, the user has no result for it";
}

TEST_F(LocalMonthsTest, MonthAndRewardFlagsAreResetTogether) {
    // Only January gets a reward, so the reset also meets a month that has none.
    monthsResults->AddOrUpdateDcMonthResult({MonthRow(user, 2026, 1, DcMonthState::Completed, 31, 0, true),
                                             MonthRow(user, 2026, 2, DcMonthState::None, 0, 0, true, false)});
    rewards->AddOrUpdateLocalDcUsersMonthsRewards({RewardRow(user, 2026, 1, true)});
    summaries->SetLocalDcMonthSummariesDirty(user, false);
    for (const auto& month : summaries->GetLocalDcMonthsSummaries(user)) {
        EXPECT_FALSE(month.Result().IsDirty());
        if (month.UserReward()) {
            EXPECT_FALSE(month.UserReward()->IsDirty());
        }
    }
    summaries->SetLocalDcMonthSummariesDirty(user, true);
    // Counted in the tables themselves: both results are dirty again, but there is still just one
    // reward, as setting the flag adds no row for February.
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_MONTHS_RESULTS WHERE IS_DIRTY = 1;"), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_USERS_MONTHS_REWARDS WHERE IS_DIRTY = 1;"),
              1);
}

TEST_F(LocalMonthsTest, AnUnknownStoredStateFailsTheRead) {
    monthsResults->AddOrUpdateDcMonthResult({MonthRow(user, 2026, 1, DcMonthState::Completed, 31, 0, true)});
    // The table takes 'won', which is no known state, only while foreign keys are off.
    database->Execute("PRAGMA foreign_keys = OFF;");
    database->Execute("UPDATE DAILY_CHALLENGES_MONTHS_RESULTS SET DAILY_CHALLENGE_MONTH_STATE_ID = 'won';");
    // One unreadable row fails the whole list. It is not left out, as a calendar month without its
    // reward item is.
    EXPECT_THROW(summaries->GetLocalDcMonthsSummaries(user), Platform::NotImplementedException);
}

}  // namespace
