// One player on two installations sharing one cloud: offline spells, failed writes and pushes
// before pulls never lower a value that only grows (a month's completed days, a day at 100),
// and a day row whose token fails is never taken as the player's.
#include <gtest/gtest.h>

#include "Platform/Cloud/CloudException.h"
#include "Tests/Vesk/DailyChallenges/DcInstallationsFixture.h"

using namespace DailyChallengesTests;

namespace {

class DcSyncMonotonicTest : public DcInstallationsFixture {
protected:
    std::optional<DR::RemoteDcMonthSummary> CloudMonth(const std::string& userId, int year, unsigned month) {
        return Run(RemoteMonths()->GetRemoteDcMonthSummary(userId, MonthKey(year, month)));
    }
    std::optional<DR::RemoteDcDayResult> CloudDay(const std::string& userId, int year, unsigned month,
                                                  unsigned day) {
        return Run(RemoteDays()->GetRemoteDcDayResult(userId, DayKey(year, month, day)));
    }
    std::int32_t CloudCompleted(const std::string& userId, int year, unsigned month) {
        auto record = CloudMonth(userId, year, month);
        return record ? record->DcMonthResult().DaysCompleted() : -1;
    }
    // The three pushes as the service starts them, each awaited.
    void PushAll(const std::string& userId) {
        VK::Domain::UserIdArgument argument(userId);
        EXPECT_EQ(Run(stack->domain->GetPushDcDaysResultsUseCaseProvider()->Provide()->Execute(argument)), 0);
        EXPECT_EQ(Run(stack->domain->GetPushDcGameSavesUseCaseProvider()->Provide()->Execute(argument)), 0);
        EXPECT_EQ(Run(stack->domain->GetPushDcMonthsSummariesUseCaseProvider()->Provide()->Execute(argument)),
                  0);
    }
    VK::Core::Entities::DcMonthSummary PullMonth(int year, unsigned month) {
        return Run(service->GetDailyChallengesMonthlySummary(Utc(year, month, 1), DataSource::Remote));
    }
    // The first installation completes the given days of January 2026 and pushes them.
    std::string FirstCompletesJanuaryDays(std::initializer_list<unsigned> days) {
        auto userId = Start(first);
        for (auto day : days)
            Save(2026, 1, day, 100, "first-" + std::to_string(day));
        Settle();
        return userId;
    }
};

TEST_F(DcSyncMonotonicTest, SavesOnADeviceThatHoldsAStaleMonthNeverLowerTheCloudsMonth) {
    auto userId = FirstCompletesJanuaryDays({1});
    Start(second, userId);
    PullMonth(2026, 1);
    ASSERT_EQ(MonthRow(userId, 2026, 1)->Result().DcMonthResult().DaysCompleted(), 1);
    ASSERT_FALSE(MonthRow(userId, 2026, 1)->Result().IsDirty());

    Start(first, userId);
    Save(2026, 1, 2, 100);
    Save(2026, 1, 3, 100);
    Settle();
    ASSERT_EQ(CloudCompleted(userId, 2026, 1), 3);

    // A day of another month: January did not change here, so it is not sent.
    Start(second, userId);
    Save(2026, 2, 1, 50);
    Settle();
    EXPECT_EQ(CloudCompleted(userId, 2026, 1), 3);
    ASSERT_TRUE(CloudMonth(userId, 2026, 2).has_value());
    EXPECT_EQ(CloudMonth(userId, 2026, 2)->DcMonthResult().DaysInProgress(), 1);

    // A day of January itself, on a device that holds one of its three completed days.
    Save(2026, 1, 4, 50);
    auto local = MonthRow(userId, 2026, 1)->Result().DcMonthResult();
    EXPECT_EQ(local.DaysCompleted(), 1) << "the device's own count never goes down";
    Settle();
    auto january = CloudMonth(userId, 2026, 1)->DcMonthResult();
    EXPECT_EQ(january.DaysCompleted(), 3);
    EXPECT_EQ(january.DaysInProgress(), 1);
    EXPECT_EQ(january.State(), DcMonthState::InProgress);
    EXPECT_EQ(PullMonth(2026, 1).Result().value().DaysCompleted(), 3);
}

TEST_F(DcSyncMonotonicTest, AFailedMonthsPushLeavesOnlyWhatWasDirtyDirtyAndThePullKeepsTheGreaterCount) {
    auto userId = FirstCompletesJanuaryDays({1});
    Start(second, userId);
    PullMonth(2026, 1);
    Start(first, userId);
    Save(2026, 1, 2, 100);
    Settle();
    ASSERT_EQ(CloudCompleted(userId, 2026, 1), 2);

    Start(second, userId);
    Offline();
    Save(2026, 2, 3, 40);
    Settle();
    Online();
    EXPECT_FALSE(MonthRow(userId, 2026, 1)->Result().IsDirty()) << "clean before the failed push";
    EXPECT_TRUE(MonthRow(userId, 2026, 2)->Result().IsDirty()) << "the month whose push failed";

    EXPECT_EQ(PullMonth(2026, 1).Result().value().DaysCompleted(), 2);
    Save(2026, 2, 4, 40);
    Settle();
    EXPECT_EQ(CloudCompleted(userId, 2026, 1), 2);
    EXPECT_EQ(CloudMonth(userId, 2026, 2)->DcMonthResult().DaysInProgress(), 2);
    EXPECT_FALSE(MonthRow(userId, 2026, 2)->Result().IsDirty());
}

// A completed day whose write failed while its month went counting it, and another device
// that sends the month meanwhile without that day (it cannot know of it): once the day reaches
// the cloud, the cloud's month counts it too.
TEST_F(DcSyncMonotonicTest, ADayThatReachesTheCloudAfterItsMonthWentIsCountedInTheCloudsMonth) {
    auto userId = Start(first);
    // A completed day: the days push has nothing to read first, so its commit is the first.
    App()->InjectFailure(Platform::Cloud::CloudOperation::CommitTransaction,
                         Platform::Cloud::CloudErrorCode::Unavailable);
    Save(2026, 1, 4, 100);
    Settle();
    ASSERT_TRUE(Day(userId, 2026, 1, 4).value().IsDirty()) << "the days commit failed";
    ASSERT_EQ(CloudCompleted(userId, 2026, 1), 1) << "the month went, counting the day";

    Start(second, userId);
    Save(2026, 1, 1, 100);
    Settle();
    ASSERT_EQ(CloudCompleted(userId, 2026, 1), 1);

    Start(first, userId);
    PushAll(userId);
    EXPECT_EQ(CloudDay(userId, 2026, 1, 4).value().DcDayResult().Progress(), 100);
    EXPECT_EQ(CloudCompleted(userId, 2026, 1), 2);
    EXPECT_FALSE(MonthRow(userId, 2026, 1)->Result().IsDirty());
}

// A device comes back from an offline spell with a day completed there, holding a month that
// counts only that day while the cloud counts two others: whether it pushes before any pull or
// pulls first, the cloud ends counting all three.
class DcSyncMonotonicOrderTest : public DcSyncMonotonicTest, public testing::WithParamInterface<bool> {};

TEST_P(DcSyncMonotonicOrderTest, AMonthCompletedAcrossDevicesCountsEveryCompletedDay) {
    bool pullFirst = GetParam();
    auto userId = FirstCompletesJanuaryDays({1, 2});
    ASSERT_EQ(CloudCompleted(userId, 2026, 1), 2);

    Start(second, userId);
    Offline();
    Save(2026, 1, 3, 100);
    Settle();
    Online();
    ASSERT_TRUE(MonthRow(userId, 2026, 1)->Result().IsDirty());
    ASSERT_EQ(MonthRow(userId, 2026, 1)->Result().DcMonthResult().DaysCompleted(), 1);

    if (pullFirst) {
        auto january = PullMonth(2026, 1);
        EXPECT_EQ(january.Result().value().DaysCompleted(), 2) << "the cloud's greater count wins";
        EXPECT_TRUE(MonthRow(userId, 2026, 1)->Result().IsDirty()) << "this device's day is still to merge";
        EXPECT_EQ(CloudCompleted(userId, 2026, 1), 2);
    }
    PushAll(userId);
    EXPECT_EQ(CloudCompleted(userId, 2026, 1), 3);
    for (unsigned day = 1; day <= 3; ++day)
        EXPECT_EQ(CloudDay(userId, 2026, 1, day).value().DcDayResult().Progress(), 100) << day;
    EXPECT_EQ(PullMonth(2026, 1).Result().value().DaysCompleted(), 3);
    EXPECT_FALSE(MonthRow(userId, 2026, 1)->Result().IsDirty());

    Start(first, userId);
    EXPECT_EQ(PullMonth(2026, 1).Result().value().DaysCompleted(), 3);
}

INSTANTIATE_TEST_SUITE_P(PushOrPullFirst, DcSyncMonotonicOrderTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "PullFirst" : "PushFirst";
                         });

// The second installation, offline, saves a day at 50 while the first completes it; back
// online, its unpushed 50 never goes over the cloud's 100, whichever it does first.
class DcSyncCompletedDayTest : public DcSyncMonotonicTest, public testing::WithParamInterface<bool> {};

TEST_P(DcSyncCompletedDayTest, ADayCompletedElsewhereWinsOverAnUnpushedLowerProgressWithItsGameSave) {
    bool pullFirst = GetParam();
    auto userId = Start(first);
    Save(2026, 1, 10, 20, "first-20");
    Settle();
    Start(second, userId);
    Offline();
    Save(2026, 1, 10, 50, "second-50");
    Settle();
    Online();
    ASSERT_TRUE(Day(userId, 2026, 1, 10)->IsDirty());
    Start(first, userId);
    Save(2026, 1, 10, 100, "first-100");
    Settle();
    ASSERT_EQ(CloudDay(userId, 2026, 1, 10)->DcDayResult().Progress(), 100);

    Start(second, userId);
    if (pullFirst) {
        auto day = Run(service->GetDailyChallengeResult(Utc(2026, 1, 10), DataSource::Remote));
        EXPECT_EQ(day.value().Progress(), 100);
        EXPECT_EQ(service->GetDailyChallengeGameSave(Utc(2026, 1, 10)).value().Data(), "first-100");
        EXPECT_FALSE(Day(userId, 2026, 1, 10)->IsDirty());
    }
    Save(2026, 1, 11, 10, "second-11");
    Settle();
    auto cloud = CloudDay(userId, 2026, 1, 10).value();
    EXPECT_EQ(cloud.DcDayResult().Progress(), 100);
    EXPECT_EQ(cloud.DcGameSave().Data(), "first-100");
    EXPECT_EQ(CloudDay(userId, 2026, 1, 11).value().DcGameSave().Data(), "second-11");
    EXPECT_EQ(CloudCompleted(userId, 2026, 1), 1);

    auto days = Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Remote));
    EXPECT_EQ(days.size(), 2u);
    EXPECT_EQ(Day(userId, 2026, 1, 10)->DcDayResult().Progress(), 100);
    EXPECT_EQ(service->GetDailyChallengeGameSave(Utc(2026, 1, 10)).value().Data(), "first-100");
    Start(first, userId);
    EXPECT_EQ(Run(service->GetDailyChallengeResult(Utc(2026, 1, 10), DataSource::Remote))->Progress(), 100);
    EXPECT_EQ(service->GetDailyChallengeGameSave(Utc(2026, 1, 10)).value().Data(), "first-100");
}

INSTANTIATE_TEST_SUITE_P(PushOrPullFirst, DcSyncCompletedDayTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "PullFirst" : "PushFirst";
                         });

class DcTamperedDayTest : public DcSyncMonotonicTest {
protected:
    // Progress edited in the database, the token left as it was.
    void EditProgress(int year, unsigned month, unsigned day, std::int32_t progress) {
        database->Execute("UPDATE DAILY_CHALLENGES_DAYS_RESULTS SET PROGRESS = ? WHERE DAY_TIMESTAMP = ?;",
                          progress, DayKey(year, month, day));
    }
};

TEST_F(DcTamperedDayTest, ADayRowEditedTo100IsNotThePlayersAndTheNextGenuineSaveReplacesIt) {
    auto userId = Start(first);
    Save(2026, 1, 5, 40, "genuine-40");
    Settle();
    EditProgress(2026, 1, 5, 100);

    EXPECT_FALSE(Run(service->GetDailyChallengeResult(Utc(2026, 1, 5), DataSource::Local)).has_value());
    EXPECT_TRUE(Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Local)).empty());
    Save(2026, 1, 6, 100);
    Settle();
    EXPECT_EQ(CloudCompleted(userId, 2026, 1), 1) << "the edited day is not counted";
    EXPECT_EQ(CloudDay(userId, 2026, 1, 5)->DcDayResult().Progress(), 40) << "nor sent";

    Save(2026, 1, 5, 70, "genuine-70");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "failed its check"));
    auto row = Day(userId, 2026, 1, 5).value();
    EXPECT_EQ(row.DcDayResult().Progress(), 70);
    EXPECT_TRUE(DL::LocalDcDayResultAuthenticator().IsAuthentic(row));
    EXPECT_EQ(Run(service->GetDailyChallengeResult(Utc(2026, 1, 5), DataSource::Local)).value().Progress(),
              70);
    Settle();
    auto cloud = CloudDay(userId, 2026, 1, 5).value();
    EXPECT_EQ(cloud.DcDayResult().Progress(), 70);
    EXPECT_EQ(cloud.DcGameSave().Data(), "genuine-70");
    auto january = CloudMonth(userId, 2026, 1)->DcMonthResult();
    EXPECT_EQ(january.DaysCompleted(), 1);
    EXPECT_EQ(january.DaysInProgress(), 1);
    EXPECT_FALSE(Day(userId, 2026, 1, 5)->IsDirty());
}

TEST_F(DcTamperedDayTest, APullReplacesADayRowEditedTo100WithTheCloudsDay) {
    auto userId = Start(first);
    Save(2026, 1, 5, 40, "genuine-40");
    Settle();
    EditProgress(2026, 1, 5, 100);
    database->Execute("UPDATE DAILY_CHALLENGES_DAYS_RESULTS SET IS_DIRTY = 1;");

    auto day = Run(service->GetDailyChallengeResult(Utc(2026, 1, 5), DataSource::Remote));
    EXPECT_EQ(day.value().Progress(), 40);
    auto row = Day(userId, 2026, 1, 5).value();
    EXPECT_TRUE(DL::LocalDcDayResultAuthenticator().IsAuthentic(row));
    EXPECT_FALSE(row.IsDirty());
}

}  // namespace
