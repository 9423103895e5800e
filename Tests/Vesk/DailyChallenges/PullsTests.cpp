/*
 * Checks what a remote read brings from the cloud into the local database and what it must leave
 * alone. The tests write documents straight to the cloud, as another device would, then read
 * through the service with DataSource::Remote and look at both the answer and the stored rows.
 * Unpushed months, stored game saves and rewards already taken have to survive such a read.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/DailyChallenges/DcInstallationsFixture.h"

using namespace DailyChallengesTests;
using VK::Core::Entities::DcMonthSummary;

namespace {

class PullsTest : public DcInstallationsFixture {
protected:
    void SetUp() override {
        DcInstallationsFixture::SetUp();
        userId = Start(first);
    }
    void CloudMonth(unsigned month, DcMonthState state, std::int32_t completed, bool rewardTaken) {
        // The total of 31 days, zero days in progress and both times of 1 are fixed, so test
        // months differ just in state, completed days and reward.
        DcMonthResult result(userId, MonthKey(2026, month), static_cast<std::int32_t>(month), state, 31,
                             completed, 0, 1, 1);
        Run(RemoteMonths()->AddOrUpdateRemoteDcMonthsSummaries(
            userId, {DR::RemoteDcMonthSummary(result, rewardTaken, false)}));
    }
    DcMonthSummary Summary(unsigned month, DataSource source = DataSource::Remote) {
        return Run(service->GetDailyChallengesMonthlySummary(Utc(2026, month, 1), source));
    }
    std::string userId;
};

TEST_F(PullsTest, ARewardTakenInTheCloudReadsAsTakenAndANotTakenOneKeepsTheLocalRow) {
    CloudMonth(1, DcMonthState::Completed, 31, true);
    auto january = Summary(1);
    EXPECT_TRUE(january.IsRewardTaken());
    EXPECT_FALSE(january.IsRewardAvailable());
    ASSERT_TRUE(MonthRow(userId, 2026, 1)->UserReward().has_value());
    EXPECT_FALSE(MonthRow(userId, 2026, 1)->Result().IsDirty());

    CloudMonth(1, DcMonthState::Completed, 31, false);
    // January is the one stored month, so the calendar starts with it and index 0 is the month
    // under test. The reward row from the first pull outlasts the cloud's "not taken".
    auto calendar = Run(service->GetDailyChallengesMonthlySummaries(DataSource::Remote));
    EXPECT_TRUE(calendar.at(0).IsRewardTaken()) << "nothing deletes a reward row";
}

TEST_F(PullsTest, ADirtyLocalMonthIsNotReplacedByTheCloudsCopy) {
    Save(2026, 1, 3, 100);
    Settle();
    CloudMonth(1, DcMonthState::InProgress, 0, true);  // an older copy from another device
    Offline();
    Save(2026, 1, 4, 100);  // the rebuilt month's push fails
    // This has to run while the network is still off, or the push would succeed and leave the
    // month clean. The local month then counts days 3 and 4, which is 2 completed against the
    // cloud's 0.
    Settle();
    Online();
    ASSERT_TRUE(MonthRow(userId, 2026, 1)->Result().IsDirty()) << "the failed push restored its flag";
    auto january = Summary(1);
    EXPECT_EQ(january.Result().value().DaysCompleted(), 2) << "the unpushed local month stays";
    EXPECT_TRUE(january.IsRewardTaken()) << "the reward row still comes from the cloud";
}

TEST_F(PullsTest, ADayDocumentWithoutItsGameKeepsTheStoredSave) {
    Save(2026, 1, 5, 40, "local-save");
    // Lets the save's own pushes end first, so that they cannot overwrite the progress of 80
    // written next.
    Settle();
    // Another device rewrites the day's result only (a merge keeps the game map), and a day
    // without any game map exists in the cloud.
    Run(RemoteDays()->AddOrUpdateRemoteDcDaysResults(
        userId, {DcDayResult(userId, DayKey(2026, 1, 5), 80, false, 1, 1),
                 DcDayResult(userId, DayKey(2026, 1, 6), 30, false, 1, 1)}));
    auto days = Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Remote));
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(Day(userId, 2026, 1, 5)->DcDayResult().Progress(), 80);
    EXPECT_EQ(service->GetDailyChallengeGameSave(Utc(2026, 1, 5)).value().Data(), "local-save");
    EXPECT_FALSE(Day(userId, 2026, 1, 6)->DcDayResult().HasGameSave()) << "an empty game id names no game";
    EXPECT_FALSE(service->GetDailyChallengeGameSave(Utc(2026, 1, 6)).has_value());
}

TEST_F(PullsTest, ThePullOfAMonthAlsoStoresTheFirstDayOfTheNext) {
    Run(RemoteDays()->AddOrUpdateRemoteDcDaysResults(
        userId, {DcDayResult(userId, DayKey(2026, 2, 1), 30, false, 1, 1)}));
    // The pull for January asks for 1 January to 1 February. The answer leaves the February day
    // out, but its row is still written.
    EXPECT_TRUE(Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Remote)).empty());
    EXPECT_TRUE(Day(userId, 2026, 2, 1).has_value()) << "the cloud range includes its end";
}

TEST_F(PullsTest, WithoutNetworkARemoteReadFailsWhileALocalOneAnswers) {
    Save(2026, 1, 5, 40);
    Settle();
    Offline();
    EXPECT_ANY_THROW(Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Remote)));
    EXPECT_ANY_THROW(Run(service->GetDailyChallengeResult(Utc(2026, 1, 5), DataSource::Remote)));
    EXPECT_ANY_THROW(Run(service->GetDailyChallengesMonthlySummaries(DataSource::Remote)));
    EXPECT_EQ(Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Local)).size(), 1u);
    Online();
}

}  // namespace
