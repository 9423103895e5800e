/*
 * Checks how daily-challenge days, game saves and month summaries travel between an installation's
 * own database and a cloud shared by two installations. A test starts an installation, saves days
 * through the service, lets the resulting pushes finish with Settle, then compares local rows,
 * their IS_DIRTY flags and the cloud records. A dirty row is one the cloud has not yet accepted: a
 * failed push leaves it dirty, a successful one clears it, and a pull must respect it. Starting
 * the second installation moves service and stack over to it, so the order of Start, Offline,
 * Online and Save decides which device and which state a later line sees.
 */
#include <gtest/gtest.h>

#include <map>

#include "Platform/Cloud/CloudException.h"
#include "Platform/Network/Reachability.h"
#include "Tests/Vesk/DailyChallenges/DcInstallationsFixture.h"

using namespace DailyChallengesTests;

namespace {

class SyncTest : public DcInstallationsFixture {
protected:
    // Counts over the whole table without a user filter, so 0 means that no user of the current
    // database has a day left to push.
    std::int64_t DirtyDays() {
        return Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_DAYS_RESULTS WHERE IS_DIRTY = 1;");
    }
};

TEST_F(SyncTest, ADayPlayedOnOneInstallationReachesTheOtherWithItsMonth) {
    auto userId = Start(first);
    Save(2026, 1, 10, 100, "{\"first\":true}");
    Settle();

    ASSERT_EQ(Start(second, userId), userId);
    // The local read has to come before the remote one: its empty answer shows that the second
    // installation has a database of its own, so the day found next must have come from the cloud.
    EXPECT_TRUE(Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Local)).empty());
    auto days = Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Remote));
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].Progress(), 100);
    EXPECT_TRUE(days[0].HasGameSave());
    // A pulled row is stored clean, because the cloud already holds it; a dirty one would be sent
    // straight back by the next push.
    auto row = Day(userId, 2026, 1, 10).value();
    EXPECT_FALSE(row.IsDirty());
    EXPECT_TRUE(DL::LocalDcDayResultAuthenticator().IsAuthentic(row)) << "re-tokened on this device";
    EXPECT_EQ(service->GetDailyChallengeGameSave(Utc(2026, 1, 10)).value().Data(), "{\"first\":true}");

    // Any date inside the month selects it: 20 January finds the summary built from the day saved
    // on the 10th, 1 day completed out of January's 31.
    auto month = Run(service->GetDailyChallengesMonthlySummary(Utc(2026, 1, 20), DataSource::Remote));
    ASSERT_TRUE(month.Result().has_value());
    EXPECT_EQ(month.Result()->DaysCompleted(), 1);
    EXPECT_EQ(month.Result()->DaysTotal(), 31);
    auto calendar = Run(service->GetDailyChallengesMonthlySummaries(DataSource::Remote));
    ASSERT_EQ(calendar.size(), 1u);
    EXPECT_TRUE(calendar[0].Result().has_value());
}

TEST_F(SyncTest, AnUnpushedDayIsNotReplacedByAnOlderCloudCopyAndACompletedDayNeverGoesBack) {
    auto userId = Start(first);
    // One unfinished day and one completed day go to the cloud, so that a single pull on the
    // second installation meets both merge rules.
    Save(2026, 1, 10, 30, "first-30");
    Save(2026, 1, 11, 100, "first-100");
    Settle();

    Start(second, userId);
    // Going offline before the save makes its push fail: the local row then holds 60 and is dirty,
    // while the cloud still holds 30.
    Offline();
    Save(2026, 1, 10, 60, "second-60");
    Settle();
    Online();
    EXPECT_TRUE(Day(userId, 2026, 1, 10).value().IsDirty()) << "the failed push left it dirty";
    // The pull brings 30 for the 10th and 100 for the 11th. The dirty 60 wins over the 30, keeps
    // its own game save and stays dirty; the 11th has no local row yet and is taken over.
    auto days = Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Remote));
    auto tenth = Day(userId, 2026, 1, 10).value();
    EXPECT_EQ(tenth.DcDayResult().Progress(), 60);
    EXPECT_TRUE(tenth.IsDirty());
    EXPECT_EQ(service->GetDailyChallengeGameSave(Utc(2026, 1, 10)).value().Data(), "second-60");
    EXPECT_EQ(Day(userId, 2026, 1, 11).value().DcDayResult().Progress(), 100) << "the clean day was copied";

    // Another device's stale copy below 100 never lowers a completed day.
    Run(RemoteDays()->AddOrUpdateRemoteDcDaysResults(
        userId, {DcDayResult(userId, DayKey(2026, 1, 11), 50, true, 1, 1)}));
    Run(service->GetDailyChallengeResult(Utc(2026, 1, 11), DataSource::Remote));
    EXPECT_EQ(Day(userId, 2026, 1, 11).value().DcDayResult().Progress(), 100);
    // The same floor holds for a local save: 20 after 100 leaves the row at 100.
    Save(2026, 1, 11, 20);
    EXPECT_EQ(Day(userId, 2026, 1, 11).value().DcDayResult().Progress(), 100);

    // Day 10 is not saved again here. It goes up with the push that follows the save of day 11,
    // because dirty rows are collected whatever day caused the push.
    Settle();
    // Keyed by day, so the check does not depend on the order of the cloud records. A missing day
    // would read as 0 and fail the comparison with 60.
    std::map<std::int64_t, std::int32_t> cloud;
    for (const auto& record : CloudDays(userId))
        cloud[record.DcDayResult().DayTimestamp()] = record.DcDayResult().Progress();
    EXPECT_EQ(cloud[DayKey(2026, 1, 10)], 60) << "the unpushed day went with the next push";
    EXPECT_EQ(DirtyDays(), 0);
}

TEST_F(SyncTest, DaysSavedOfflineReachTheCloudWithTheNextPushOnceAndOnlyOnce) {
    auto userId = Start(first);
    Offline();
    // Each day gets its own values, 10 with offline-1 up to 30 with offline-3, so records mixed up
    // between days would show.
    for (unsigned d = 1; d <= 3; ++d)
        Save(2026, 1, d, 10 * static_cast<int>(d), "offline-" + std::to_string(d));
    Settle();
    EXPECT_EQ(DirtyDays(), 3);
    // Days, game saves and summaries are pushed separately: the failure of one does not stop the
    // others from trying and logging their own warning.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Push DC days results error:"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Push DC games saves error:"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Push DC summaries error:"));

    Online();
    // Being online again sends nothing by itself; the save of 4 January below starts the push that
    // takes the three older days along.
    EXPECT_TRUE(CloudDays(userId).empty());
    Save(2026, 1, 4, 40, "online-4");
    Settle();
    auto cloud = CloudDays(userId);
    ASSERT_EQ(cloud.size(), 4u);
    // Relies on the records arriving in ascending day order: d = 1 reads cloud[0], which must hold
    // progress 10.
    for (unsigned d = 1; d <= 3; ++d) {
        EXPECT_EQ(cloud[d - 1].DcDayResult().Progress(), 10 * static_cast<int>(d));
        EXPECT_EQ(cloud[d - 1].DcGameSave().Data(), "offline-" + std::to_string(d));
    }
    EXPECT_EQ(DirtyDays(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_GAMES_SAVES WHERE IS_DIRTY = 1;"), 0);

    // Nothing is left to send twice.
    auto push = stack->domain->GetPushDcDaysResultsUseCaseProvider()->Provide();
    // The 0 alone proves little, since a push that does send a day also answers 0 in the next
    // test. The log line is what shows that nothing was left to send.
    EXPECT_EQ(Run(push->Execute(VK::Domain::UserIdArgument(userId))), 0);
    EXPECT_TRUE(log.Contains("Nothing to push: all DC days results are clean!"));
    auto saves = stack->domain->GetPushDcGameSavesUseCaseProvider()->Provide();
    EXPECT_EQ(Run(saves->Execute(VK::Domain::UserIdArgument(userId))), 0);
    EXPECT_TRUE(log.Contains("Noting to push: all DC games saves are clean!"));
}

TEST_F(SyncTest, AWriteThatFailsMidwayLeavesItsRowsDirtyForTheNextPush) {
    auto userId = Start(first);
    // The injected failure is used up by one commit. The days push meets it, and the commits for
    // game saves and the summary go through, so the day row alone stays dirty.
    App()->InjectFailure(Platform::Cloud::CloudOperation::CommitTransaction,
                         Platform::Cloud::CloudErrorCode::Unavailable);
    // A completed day: the days push has nothing to read first, so its commit is the first.
    Save(2026, 1, 7, 100, "seventh");
    Settle();
    EXPECT_TRUE(Day(userId, 2026, 1, 7).value().IsDirty()) << "the days commit failed";
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_GAMES_SAVES WHERE IS_DIRTY = 1;"), 0);
    EXPECT_FALSE(MonthRow(userId, 2026, 1)->Result().IsDirty());
    // Pushes again without a new save. The game save went up in the first round and the day goes
    // up now, yet both must end in the same cloud record.
    EXPECT_EQ(Run(stack->domain->GetPushDcDaysResultsUseCaseProvider()->Provide()->Execute(
                  VK::Domain::UserIdArgument(userId))),
              0);
    auto cloud = CloudDays(userId);
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0].DcDayResult().Progress(), 100);
    EXPECT_EQ(cloud[0].DcGameSave().Data(), "seventh");
    EXPECT_EQ(DirtyDays(), 0);
}

TEST_F(SyncTest, AnotherPlayerCanNeitherReadNorWriteTheFirstPlayersDocuments) {
    auto owner = Start(first);
    Save(2026, 1, 10, 100, "mine");
    Settle();

    auto other = Start(second);
    ASSERT_NE(other, owner);
    // A failing Run raises an AggregateException, so the cause is rethrown from inside it to read
    // its code. Success, or a failure for another reason, gives false, so an outage cannot pass
    // for a refusal.
    auto denied = [](const auto& task) {
        try {
            Run(task);
        } catch (const Platform::AggregateException& e) {
            try {
                std::rethrow_exception(e.InnerException());
            } catch (const Platform::Cloud::CloudException& cloud) {
                return cloud.Code() == Platform::Cloud::CloudErrorCode::PermissionDenied;
            } catch (...) {
            }
        } catch (...) {
        }
        return false;
    };
    EXPECT_TRUE(denied(RemoteDays()->GetRemoteDcDaysResults(owner, DayKey(2026, 1, 1), DayKey(2026, 2, 1))));
    EXPECT_TRUE(denied(RemoteDays()->GetRemoteDcDayResult(owner, DayKey(2026, 1, 10))));
    EXPECT_TRUE(denied(RemoteMonths()->GetRemoteDcMonthsSummaries(owner)));
    EXPECT_TRUE(denied(RemoteDays()->AddOrUpdateRemoteDcDaysResults(
        owner, {DcDayResult(owner, DayKey(2026, 1, 10), 0, false, 1, 1)})));

    // A document in its own collection that names the first player is refused by both day
    // pulls and the month pull, even on a device that knows the first player too (its
    // database would take rows of that user).
    current->AddUser(owner);
    // The collection belongs to the signed-in player, so the cloud accepts the write; the mismatch
    // lies in the owner named inside the record, which the pull has to notice.
    Run(RemoteDays()->AddOrUpdateRemoteDcDaysResults(
        other, {DcDayResult(owner, DayKey(2026, 1, 12), 90, false, 1, 1)}));
    Run(RemoteMonths()->AddOrUpdateRemoteDcMonthsSummaries(
        other, {DR::RemoteDcMonthSummary(
                   DcMonthResult(owner, MonthKey(2026, 1), 1, DcMonthState::Completed, 31, 31, 0, 1, 1), true,
                   false)}));
    EXPECT_TRUE(Run(service->GetDailyChallengesResults(Utc(2026, 1, 1), DataSource::Remote)).empty());
    EXPECT_FALSE(Run(service->GetDailyChallengeResult(Utc(2026, 1, 12), DataSource::Remote)).has_value());
    auto month = Run(service->GetDailyChallengesMonthlySummary(Utc(2026, 1, 1), DataSource::Remote));
    EXPECT_FALSE(month.Result().has_value());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "daily-challenge day document of another owner"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "daily-challenge month document of another owner"));
    // Counted without a user filter, so a refused document stored under either player's id would
    // show up here.
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_DAYS_RESULTS;"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_GAMES_SAVES;"), 0);

    // The first player's own documents are untouched.
    Start(first, owner);
    // Still 100: the denied write above tried to set this day to 0.
    auto cloud = CloudDays(owner);
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0].DcDayResult().Progress(), 100);
}

}  // namespace
