/*
 * Checks the pushes that carry dirty local rows to the cloud: which rows go, what happens to their
 * dirty flags on success and on failure, and how a days push affects the month of a completed day.
 * Most tests write rows straight into the local tables with a chosen flag and token, run a push
 * use case by hand and then compare the cloud with the flags left behind. The days push comes
 * before the months push wherever both matter, since writing a completed day can mark or create
 * the month that the months push then sends.
 */
#include <gtest/gtest.h>

#include "Platform/Cloud/CloudException.h"
#include "Tests/Vesk/DailyChallenges/DcInstallationsFixture.h"

using namespace DailyChallengesTests;

namespace {

class PushesTest : public DcInstallationsFixture {
protected:
    void SetUp() override {
        DcInstallationsFixture::SetUp();
        userId = Start(first);
    }
    // Takes a new use case for each run and returns its code: 0 when the push succeeded or found
    // nothing to send, -1 when the cloud commit failed.
    std::int32_t PushMonths() {
        return Run(stack->domain->GetPushDcMonthsSummariesUseCaseProvider()->Provide()->Execute(
            VK::Domain::UserIdArgument(userId)));
    }
    // Writes a month row, and if asked a reward row, with genuine tokens and without going through
    // a save, which would start pushes of its own. rewardDirty has three cases: no value means no
    // reward row, false a clean one and true a changed one. The total is 31 days even for
    // February, because the tests that use this look at flags and rewards and not at the length of
    // the month.
    void StoreMonth(unsigned month, bool isDirty, std::optional<bool> rewardDirty) {
        DcMonthResult result(userId, MonthKey(2026, month), static_cast<std::int32_t>(month),
                             DcMonthState::Completed, 31, 31, 0, 1, 1);
        stack->local->GetLocalDcMonthsResultsRepositoryProvider()->Provide()->AddOrUpdateDcMonthResult(
            {DL::LocalDcMonthResult(result, DL::LocalDcMonthResultAuthenticator().CreateToken(result),
                                    isDirty)});
        if (rewardDirty)
            stack->local->GetLocalDcUsersMonthsRewardsRepositoryProvider()
                ->Provide()
                ->AddOrUpdateLocalDcUsersMonthsRewards({DL::LocalDcUserMonthReward(
                    userId, MonthKey(2026, month),
                    DL::LocalDcUserMonthRewardAuthenticator().CreateToken(MonthKey(2026, month)),
                    *rewardDirty)});
    }
    // Comes back empty when the cloud has no document for the month, which is how the tests tell
    // that a month was not sent.
    std::optional<DR::RemoteDcMonthSummary> CloudMonth(unsigned month) {
        return Run(RemoteMonths()->GetRemoteDcMonthSummary(userId, MonthKey(2026, month)));
    }
    std::string userId;
};

TEST_F(PushesTest, AUserWithoutRowsHasNothingToPush) {
    auto argument = VK::Domain::UserIdArgument(userId);
    EXPECT_EQ(Run(stack->domain->GetPushDcDaysResultsUseCaseProvider()->Provide()->Execute(argument)), 0);
    EXPECT_EQ(Run(stack->domain->GetPushDcGameSavesUseCaseProvider()->Provide()->Execute(argument)), 0);
    EXPECT_EQ(PushMonths(), 0);
    // A push with nothing to do returns 0 just like one that sent rows, so the log lines are what
    // show that each of the three stopped for want of dirty rows.
    EXPECT_TRUE(log.Contains("Nothing to push: all DC days results are clean!"));
    EXPECT_TRUE(log.Contains("Noting to push: all DC games saves are clean!"));
    EXPECT_TRUE(log.Contains("Nothing to push: all DC summaries are clean!"));
}

TEST_F(PushesTest, AMonthGoesOnlyWhenItsResultOrRewardChanged) {
    StoreMonth(1, false, false);         // clean, rewarded: stays home
    StoreMonth(2, false, true);          // its reward row changed
    StoreMonth(3, false, std::nullopt);  // clean, no reward row: stays home too
    StoreMonth(4, true, std::nullopt);   // its result changed
    // The code 0 does not tell which months went, so the cloud is asked for each one. Months 2 and
    // 4 arrive, and month 4 reads as not rewarded because it has no reward row.
    EXPECT_EQ(PushMonths(), 0);
    EXPECT_FALSE(CloudMonth(1).has_value());
    ASSERT_TRUE(CloudMonth(2).has_value());
    EXPECT_TRUE(CloudMonth(2)->IsRewardTaken());
    EXPECT_FALSE(CloudMonth(3).has_value());
    ASSERT_TRUE(CloudMonth(4).has_value());
    EXPECT_FALSE(CloudMonth(4)->IsRewardTaken());
    EXPECT_FALSE(MonthRow(userId, 2026, 2)->UserReward()->IsDirty()) << "flags of both tables cleared";

    EXPECT_EQ(PushMonths(), 0);
    EXPECT_TRUE(log.Contains("Nothing to push: all DC summaries are clean!")) << "nothing changed since";
}

// A month goes to the cloud as one summary built from two local tables, each with its own dirty
// flag. After a failure the flags must be as they were before, table by table: marking both rows
// of each sent month would wrongly dirty the result of month 2 and the reward of month 5.
TEST_F(PushesTest, AFailedMonthsPushLeavesDirtyExactlyTheRowsThatWereDirty) {
    StoreMonth(2, false, true);          // sent for its reward row only
    StoreMonth(3, true, std::nullopt);   // sent for its result
    StoreMonth(4, false, std::nullopt);  // clean: not sent
    StoreMonth(5, true, false);          // sent for its result; its reward row was clean
    App()->InjectFailure(Platform::Cloud::CloudOperation::CommitTransaction,
                         Platform::Cloud::CloudErrorCode::Unavailable);
    EXPECT_EQ(PushMonths(), -1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Push DC summaries error:"));
    EXPECT_FALSE(MonthRow(userId, 2026, 2)->Result().IsDirty());
    EXPECT_TRUE(MonthRow(userId, 2026, 2)->UserReward()->IsDirty());
    EXPECT_TRUE(MonthRow(userId, 2026, 3)->Result().IsDirty());
    EXPECT_FALSE(MonthRow(userId, 2026, 4)->Result().IsDirty());
    EXPECT_TRUE(MonthRow(userId, 2026, 5)->Result().IsDirty());
    EXPECT_FALSE(MonthRow(userId, 2026, 5)->UserReward()->IsDirty());

    // The injected failure was used up by the first push, so this one succeeds. It sends months 2,
    // 3 and 5 from the flags that survived, and month 4 still stays out.
    EXPECT_EQ(PushMonths(), 0);
    EXPECT_TRUE(CloudMonth(2).has_value());
    EXPECT_TRUE(CloudMonth(3).has_value());
    EXPECT_FALSE(CloudMonth(4).has_value());
    EXPECT_TRUE(CloudMonth(5).has_value());
}

// A completed day that reaches the cloud while its month's push is on its way marks the month
// to go again (another device may have sent it without that day); the months push, clearing
// only the month as it read it, leaves the mark.
TEST_F(PushesTest, AMonthMarkedWhileItsPushWasOnItsWayGoesAgain) {
    // The month has to be dirty from the start, or the first months push would send nothing and
    // there would be no second write to hold.
    StoreMonth(1, true, std::nullopt);
    // A progress of 100 makes this a completed day, which is the kind that marks its month once
    // the cloud has taken it.
    DcDayResult completed(userId, DayKey(2026, 1, 5), 100, false, 1, 1);
    stack->local->GetLocalDcDaysResultsRepositoryProvider()->Provide()->AddOrUpdateLocalDcDaysResults(
        {DL::LocalDcDayResult(completed, DL::LocalDcDayResultAuthenticator().CreateToken(completed), true)});
    auto daysPush = stack->domain->GetPushDcDaysResultsUseCaseProvider()->Provide();
    auto monthsPush = stack->domain->GetPushDcMonthsSummariesUseCaseProvider()->Provide();
    App()->HoldWrites();
    // The day's commit is held first, so its answer comes before the month's.
    auto days = daysPush->Execute(VK::Domain::UserIdArgument(userId));
    auto months = monthsPush->Execute(VK::Domain::UserIdArgument(userId));
    // Reaching the commits takes turns of both the cloud and the frame loop, so the two are driven
    // in alternation until both writes are held. The bound turns a push that never gets there into
    // a failed assertion instead of an endless loop.
    for (int i = 0; i < 10000 && App()->View()->HeldCount() < 2; ++i) {
        App()->WaitUntilIdle();
        Frame(0);
    }
    ASSERT_EQ(App()->View()->HeldCount(), 2u);
    App()->ReleaseWrites();
    EXPECT_EQ(Run(days), 0);
    EXPECT_EQ(Run(months), 0);
    EXPECT_TRUE(MonthRow(userId, 2026, 1)->Result().IsDirty()) << "marked after the months push read it";
    // The mark left by the days push is enough for a second months push, and with no day arriving
    // meanwhile the month ends clean.
    EXPECT_EQ(PushMonths(), 0);
    EXPECT_FALSE(MonthRow(userId, 2026, 1)->Result().IsDirty());
}

// A device may hold completed days of a month without the month (it pulled only the days, then
// its rows moved to a new account). The days push that writes such a day makes the month from the
// days whose tokens verify, for the months push; a month row whose token fails is not the player's
// and is made anew; a genuine month is only marked, its count kept; a day in progress makes none.
TEST_F(PushesTest, ADaysPushMakesTheMonthOfACompletedDayItWroteWhereTheDeviceHoldsNoGenuineOne) {
    auto days = stack->local->GetLocalDcDaysResultsRepositoryProvider()->Provide();
    // Writes a day that is always dirty, so the days push considers it. With genuine set to false
    // the token cannot match the row.
    const auto day = [&](unsigned month, unsigned dayOfMonth, std::int32_t progress, bool genuine = true) {
        DcDayResult result(userId, DayKey(2026, month, dayOfMonth), progress, false, 1, 1);
        days->AddOrUpdateLocalDcDaysResults({DL::LocalDcDayResult(
            result, genuine ? DL::LocalDcDayResultAuthenticator().CreateToken(result) : "FORGED", true)});
    };
    // January has two completed days and one in progress. The forged fourth day must not count, so
    // the month made from them reads 2 and 1, not 3 and 1.
    day(1, 5, 100);
    day(1, 6, 100);
    day(1, 7, 40);
    day(1, 8, 100, false);
    day(2, 3, 50);
    day(3, 2, 100);
    day(4, 2, 100);
    StoreMonth(3, false, std::nullopt);
    // The token is spoiled after the row is stored, which leaves a month claiming 31 completed
    // days. The month made anew counts just 2 March and reads 1.
    database->Execute("UPDATE DAILY_CHALLENGES_MONTHS_RESULTS SET TOKEN = 'FORGED' WHERE MONTH_TIMESTAMP = ?;",
                      MonthKey(2026, 3));
    // This genuine month claims 5 completed days although the device holds one. It must keep the
    // 5, as a recount would give 1, and it starts clean so that a dirty flag afterwards can come
    // only from the days push.
    DcMonthResult april(userId, MonthKey(2026, 4), 4, DcMonthState::InProgress, 30, 5, 0, 1, 1);
    stack->local->GetLocalDcMonthsResultsRepositoryProvider()->Provide()->AddOrUpdateDcMonthResult(
        {DL::LocalDcMonthResult(april, DL::LocalDcMonthResultAuthenticator().CreateToken(april), false)});

    EXPECT_EQ(Run(stack->domain->GetPushDcDaysResultsUseCaseProvider()->Provide()->Execute(
                  VK::Domain::UserIdArgument(userId))),
              0);
    const struct {
        unsigned month;
        std::int32_t completed;
        std::int32_t inProgress;
    } made[] = {{1, 2, 1}, {3, 1, 0}, {4, 5, 0}};
    for (const auto& expected : made) {
        // Adds the month number to failure messages, which would otherwise not tell the turns of
        // the loop apart.
        SCOPED_TRACE(expected.month);
        auto row = MonthRow(userId, 2026, expected.month);
        ASSERT_TRUE(row.has_value());
        EXPECT_TRUE(row->Result().IsDirty());
        EXPECT_TRUE(DL::LocalDcMonthResultAuthenticator().IsAuthentic(row->Result()));
        EXPECT_EQ(row->Result().DcMonthResult().DaysCompleted(), expected.completed);
        EXPECT_EQ(row->Result().DcMonthResult().DaysInProgress(), expected.inProgress);
    }
    EXPECT_FALSE(MonthRow(userId, 2026, 2).has_value()) << "no completed day, no month";

    EXPECT_EQ(PushMonths(), 0);
    for (const auto& expected : made) {
        SCOPED_TRACE(expected.month);
        ASSERT_TRUE(CloudMonth(expected.month).has_value());
        EXPECT_EQ(CloudMonth(expected.month)->DcMonthResult().DaysCompleted(), expected.completed);
    }
    EXPECT_FALSE(CloudMonth(2).has_value());
}

TEST_F(PushesTest, RowsWhoseTokensFailAreNeverSent) {
    auto days = stack->local->GetLocalDcDaysResultsRepositoryProvider()->Provide();
    DcDayResult forged(userId, DayKey(2026, 1, 2), 100, false, 1, 1);
    DcDayResult honest(userId, DayKey(2026, 1, 3), 50, false, 1, 1);
    // Both rows are dirty and go through the same push, so the token is what decides that just the
    // day with progress 50 reaches the cloud.
    days->AddOrUpdateLocalDcDaysResults(
        {DL::LocalDcDayResult(forged, "FORGED", true),
         DL::LocalDcDayResult(honest, DL::LocalDcDayResultAuthenticator().CreateToken(honest), true)});
    EXPECT_EQ(Run(stack->domain->GetPushDcDaysResultsUseCaseProvider()->Provide()->Execute(
                  VK::Domain::UserIdArgument(userId))),
              0);
    auto cloud = CloudDays(userId);
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0].DcDayResult().Progress(), 50);
    EXPECT_FALSE(days->GetLocalDcDayResult(userId, DayKey(2026, 1, 2))->IsDirty()) << "cleared with the rest";
}

TEST_F(PushesTest, ASaveWhoseWriteFailsRollsBackAndNeitherRebuildsNorPushes) {
    // With the table gone, the game save fails inside the same save that writes the day, so the
    // empty day table below shows that the day was rolled back with it.
    database->Execute("DROP TABLE DAILY_CHALLENGES_GAMES_SAVES;");
    try {
        Save(2026, 1, 8, 40);
        FAIL() << "the game save cannot be written";
    } catch (const Platform::AggregateException& e) {
        EXPECT_EQ(e.InnerExceptions().size(), 1u);
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_DAYS_RESULTS;"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_MONTHS_RESULTS;"), 0);
    EXPECT_EQ(App()->PendingOperations(), 0u);
    // A push that starts and finds clean tables logs this text, so its absence together with no
    // pending operations shows that no push was started.
    EXPECT_FALSE(log.Contains("Nothing to push"));
}

}  // namespace
