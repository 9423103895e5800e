/*
 * Checks the daily-challenges service as the game uses it, from a save down to the local tables
 * and the cloud. A save writes the day, its game and its month before it returns and starts three
 * pushes, so the tests read local rows straight after Save and call Settle before looking at the
 * cloud or at cleared dirty flags. Other tests fix the rules for completed days and months, odd
 * progress values, changed game saves, a missing user and time zones. The last one checks which
 * objects the providers share.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Tests/Vesk/DailyChallenges/DcInstallationsFixture.h"

using namespace DailyChallengesTests;

namespace {

class ServiceTest : public DcInstallationsFixture {
protected:
    void SetUp() override {
        DcInstallationsFixture::SetUp();
        userId = Start(first);
    }
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing row is recorded
    // as a failure and a default row is returned, which avoids reading an empty optional.
    DL::LocalDcMonthResult Month(int year, unsigned month) {
        auto row = MonthRow(userId, year, month);
        EXPECT_TRUE(row.has_value());
        return row ? row->Result() : DL::LocalDcMonthResult();
    }
    // Asks at nine o'clock rather than midnight, so each use also relies on the service reducing
    // the time to its day.
    std::optional<DcGameSave> GameSave(int year, unsigned month, unsigned day) {
        return service->GetDailyChallengeGameSave(Utc(year, month, day, 9));
    }

    std::string userId;
};

TEST_F(ServiceTest, TheFirstSaveOfAMonthStoresDayGameAndMonthAndPushesThemAll) {
    Save(2024, 2, 10, 40, "{\"level\":7}");
    auto day = Day(userId, 2024, 2, 10).value();
    EXPECT_EQ(day.DcDayResult().Progress(), 40);
    EXPECT_TRUE(day.DcDayResult().HasGameSave());
    EXPECT_EQ(GameSave(2024, 2, 10).value().Data(), "{\"level\":7}");
    auto month = Month(2024, 2).DcMonthResult();
    EXPECT_EQ(month.State(), DcMonthState::InProgress);
    EXPECT_EQ(month.DaysTotal(), 29) << "a February of a leap year";
    EXPECT_EQ(month.DaysInProgress(), 1);
    EXPECT_EQ(month.DaysCompleted(), 0);
    EXPECT_EQ(month.MonthId(), 2);

    // The checks above ran before this wait, so the local rows cannot depend on the cloud. The
    // ones below need the pushes to be over.
    Settle();
    auto cloud = CloudDays(userId);
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0].DcDayResult().Progress(), 40);
    EXPECT_EQ(cloud[0].DcGameSave().Data(), "{\"level\":7}");
    auto cloudMonth = Run(RemoteMonths()->GetRemoteDcMonthSummary(userId, MonthKey(2024, 2))).value();
    EXPECT_EQ(cloudMonth.DcMonthResult().DaysInProgress(), 1);
    EXPECT_FALSE(cloudMonth.IsRewardTaken());
}

TEST_F(ServiceTest, ACompletedDayNeverGoesBackWhileItsGameSaveAndMonthAreRewritten) {
    Save(2026, 1, 5, 100, "won");
    // The first push must be finished and the day clean, or the second save would find the day
    // still dirty and the log check below could not hold.
    Settle();
    auto before = Day(userId, 2026, 1, 5).value();
    EXPECT_FALSE(before.IsDirty()) << "the push cleared it";
    Save(2026, 1, 5, 50, "replayed");
    auto after = Day(userId, 2026, 1, 5).value();
    EXPECT_EQ(after.DcDayResult().Progress(), 100);
    // The same token along with the same progress shows that the day row was left alone, while the
    // game save beside it was replaced.
    EXPECT_EQ(after.Token(), before.Token());
    EXPECT_EQ(GameSave(2026, 1, 5).value().Data(), "replayed");
    EXPECT_EQ(Month(2026, 1).DcMonthResult().DaysCompleted(), 1);
    EXPECT_TRUE(log.Contains("Nothing to push: all DC days results are clean!"));
    Settle();
    EXPECT_EQ(CloudDays(userId).at(0).DcDayResult().Progress(), 100);
    EXPECT_EQ(CloudDays(userId).at(0).DcGameSave().Data(), "replayed");
}

TEST_F(ServiceTest, TheLastMissingDayCompletesTheMonthForGood) {
    for (unsigned d = 1; d <= 27; ++d)
        Save(2026, 2, d, 100);
    // At this point 27 of 28 days are completed and one is in progress, so the month stays open.
    // Raising that day to 100 makes it 28 of 28 and closes it.
    Save(2026, 2, 28, 60);
    EXPECT_EQ(Month(2026, 2).DcMonthResult().State(), DcMonthState::InProgress);
    Save(2026, 2, 28, 100);
    auto completed = Month(2026, 2).DcMonthResult();
    EXPECT_EQ(completed.State(), DcMonthState::Completed);
    EXPECT_EQ(completed.DaysCompleted(), 28);
    // A low result for a day already won must not reopen the month.
    Save(2026, 2, 3, 10);
    EXPECT_EQ(Month(2026, 2).DcMonthResult().State(), DcMonthState::Completed);
    // A date inside the month is enough to name it. The reward can be taken because the month is
    // completed and no reward row exists yet.
    auto summary = Run(service->GetDailyChallengesMonthlySummary(Utc(2026, 2, 20), DataSource::Local));
    EXPECT_TRUE(summary.IsRewardAvailable());
    EXPECT_EQ(summary.RewardCatalogItem().Id(), "Background_02");
}

TEST_F(ServiceTest, AProgressOutsideZeroToOneHundredIsStoredButNotCounted) {
    Save(2026, 3, 1, 150);
    Save(2026, 3, 2, -1);
    EXPECT_EQ(Day(userId, 2026, 3, 1).value().DcDayResult().Progress(), 150);
    EXPECT_EQ(Day(userId, 2026, 3, 2).value().DcDayResult().Progress(), -1);
    // Neither 150 nor -1 counts as completed or in progress, so both counts are 0, yet the month
    // row is still made and is in progress.
    auto month = Month(2026, 3).DcMonthResult();
    EXPECT_EQ(month.DaysCompleted() + month.DaysInProgress(), 0);
    EXPECT_EQ(month.State(), DcMonthState::InProgress);
}

TEST_F(ServiceTest, TheTimeOfDayNeverMatters) {
    // The first and last minute of 9 January must land in one row. The second save then replaces
    // the first, which leaves one day with progress 20 and game data "b".
    service->SaveDailyChallengeResult(
        DF::SaveDailyChallengeResultArgs(Utc(2026, 1, 9, 0, 0), 10, "classic", "a"));
    service->SaveDailyChallengeResult(
        DF::SaveDailyChallengeResultArgs(Utc(2026, 1, 9, 23, 59), 20, "classic", "b"));
    auto days = Run(service->GetDailyChallengesResults(Utc(2026, 1, 31, 23, 59), DataSource::Local));
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].Progress(), 20);
    EXPECT_EQ(
        Run(service->GetDailyChallengeResult(Utc(2026, 1, 9, 12), DataSource::Local)).value().Progress(), 20);
    EXPECT_EQ(GameSave(2026, 1, 9).value().Data(), "b");
}

TEST_F(ServiceTest, GameSavesNeverSavedOrAlteredReadAsNone) {
    EXPECT_FALSE(GameSave(2026, 1, 2).has_value());
    EXPECT_FALSE(Run(service->GetDailyChallengeResult(Utc(2026, 1, 2), DataSource::Local)).has_value());
    EXPECT_TRUE(Run(service->GetDailyChallengesResults(Utc(2025, 7, 1), DataSource::Local)).empty());
    Save(2026, 1, 3, 30, "{\"moves\":3}");
    // The data changes but the stored token does not, so the token no longer verifies and the save
    // reads as absent. The day's own row is untouched.
    database->Execute("UPDATE DAILY_CHALLENGES_GAMES_SAVES SET DATA = '{\"moves\":4}';");
    EXPECT_FALSE(GameSave(2026, 1, 3).has_value());
    EXPECT_EQ(Run(service->GetDailyChallengeResult(Utc(2026, 1, 3), DataSource::Local)).value().Progress(),
              30)
        << "day reads do not verify tokens";
}

TEST_F(ServiceTest, AnUnknownGameStoresTheDayWithoutItsSave) {
    // An unknown game type costs the player just the game save: the day is stored, and it is not
    // flagged as having a save that could not be found.
    service->SaveDailyChallengeResult(DF::SaveDailyChallengeResultArgs(Utc(2026, 1, 4), 30, "chess", "{}"));
    auto day = Day(userId, 2026, 1, 4).value();
    EXPECT_FALSE(day.DcDayResult().HasGameSave());
    EXPECT_FALSE(GameSave(2026, 1, 4).has_value());
}

TEST_F(ServiceTest, WithoutASignedInUserNothingIsStoredAndNothingFails) {
    // Removing the client row leaves the service without a current user. The counts below cover
    // whole tables, so a row stored under some other user id would show as well.
    database->Execute("DELETE FROM CLIENT;");
    EXPECT_NO_THROW(Save(2026, 1, 4, 30));
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_DAYS_RESULTS;"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_MONTHS_RESULTS;"), 0);
}

// The game screen asks for today's result while sign-in is still running in the background.
TEST_F(ServiceTest, BeforeSignInRemoteReadsAnswerWhatTheDeviceHoldsWithoutAnError) {
    database->Execute("DELETE FROM CLIENT;");
    // Start has already written to the log, so it is emptied here and the checks at the end cover
    // just these three reads. With a user signed in but no network the same kinds of read throw;
    // here they fall back to the local rows.
    log.Clear();
    EXPECT_FALSE(Run(service->GetDailyChallengeResult(Utc(2026, 1, 4), DataSource::Remote)).has_value());
    EXPECT_TRUE(Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Remote)).empty());
    EXPECT_NO_THROW(Run(service->GetDailyChallengesMonthlySummaries(DataSource::Remote)));
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, ""));
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Exception, ""));
}

// Every local step of the three pushes is done when Save returns; only the cloud writes wait,
// and the rows stay dirty until the cloud has answered for them.
TEST_F(ServiceTest, SaveReturnsWithEveryLocalStepDoneWhileTheCloudWritesWait) {
    // Operations are held before the save, so the pushes it starts stop at their first request and
    // the state between save and answer can be examined.
    App()->HoldOperations();
    Save(2026, 1, 6, 70, "held");
    EXPECT_EQ(App()->PendingOperations(), 3u) << "the first request of each of the three pushes";
    // The day, game and month rows are all still dirty, so a push that never gets an answer loses
    // nothing: the rows remain marked for a later one.
    EXPECT_TRUE(Day(userId, 2026, 1, 6).value().IsDirty());
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_GAMES_SAVES WHERE IS_DIRTY = 1;"), 1);
    EXPECT_TRUE(Month(2026, 1).IsDirty());
    App()->ReleaseOperations();
    Settle();
    EXPECT_FALSE(Day(userId, 2026, 1, 6).value().IsDirty());
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_GAMES_SAVES WHERE IS_DIRTY = 1;"), 0);
    EXPECT_FALSE(Month(2026, 1).IsDirty());
    auto cloud = CloudDays(userId);
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0].DcGameSave().Data(), "held");
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, "Push DC"));
}

TEST_F(ServiceTest, AtLocalMidnightEastOfUtcTheNewDayIsKeyedAsTheLocalDate) {
    Platform::Time::SetUtcOffsetSeconds(9 * 3600);
    // With nine hours added, 20:00 UTC on 31 December is already 1 January locally. The key is
    // built from the local calendar date, so the day belongs to 2026 although the UTC date is
    // still in 2025.
    clock->SetUtcNow(Utc(2025, 12, 31, 20, 0));  // 1 January, 05:00 local
    service->SaveDailyChallengeResult(DF::SaveDailyChallengeResultArgs(
        std::chrono::floor<std::chrono::seconds>(Platform::Time::LocalNow()), 10, "classic", "{}"));
    EXPECT_TRUE(Day(userId, 2026, 1, 1).has_value());
    // The calendar ends with the current UTC month unless a stored month is later: here the
    // stored January both starts and ends it.
    auto calendar = Run(service->GetDailyChallengesMonthlySummaries(DataSource::Local));
    ASSERT_EQ(calendar.size(), 1u);
    EXPECT_EQ(calendar[0].MonthTimestamp(), MonthKey(2026, 1));
    EXPECT_TRUE(calendar[0].Result().has_value());
}

TEST_F(ServiceTest, AtLocalMidnightWestOfUtcTheOldDayIsKeyedAsTheLocalDate) {
    Platform::Time::SetUtcOffsetSeconds(-5 * 3600);
    // Five hours behind UTC, 03:00 on 1 January is still 31 December locally, so the day is stored
    // under 2025.
    clock->SetUtcNow(Utc(2026, 1, 1, 3, 0));  // 31 December, 22:00 local
    service->SaveDailyChallengeResult(DF::SaveDailyChallengeResultArgs(
        std::chrono::floor<std::chrono::seconds>(Platform::Time::LocalNow()), 10, "classic", "{}"));
    EXPECT_TRUE(Day(userId, 2025, 12, 31).has_value());
    auto calendar = Run(service->GetDailyChallengesMonthlySummaries(DataSource::Local));
    // Twelve months of 2025 and one of 2026 make 13 entries, so December 2025 sits at index 11
    // with a result and January 2026 at index 12 without one.
    ASSERT_EQ(calendar.size(), 13u) << "January 2025 to the current UTC month, January 2026";
    EXPECT_TRUE(calendar[11].Result().has_value());
    EXPECT_EQ(calendar[11].MonthTimestamp(), MonthKey(2025, 12));
    EXPECT_FALSE(calendar[12].Result().has_value());
}

TEST_F(ServiceTest, StoresAreSharedAndUseCasesAreMadeAnewOnEachRequest) {
    auto days = stack->local->GetLocalDcDaysResultsRepositoryProvider();
    // Pointers are compared, not contents: equal ones mean a single shared store, and the use
    // cases below must differ on each call.
    EXPECT_EQ(days->Provide(), days->Provide());
    auto remote = stack->remote->GetRemoteDcDayResultsRepositoryProvider();
    EXPECT_EQ(remote->Provide(), remote->Provide());
    auto push = stack->domain->GetPushDcDaysResultsUseCaseProvider();
    EXPECT_NE(push->Provide(), push->Provide());
    auto calendar = stack->domain->GetGetDcMonthsSummariesUseCaseProvider();
    EXPECT_NE(calendar->Provide(), calendar->Provide());
    // Asking the feature module again must give the very service the fixture already uses, not a
    // second one over the same stores.
    EXPECT_EQ(stack->feature->GetDailyChallengesServiceProvider()->Provide(), service);
}

}  // namespace
