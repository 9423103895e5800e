/*
 * Exercises the local tables of day results and game saves through real SQL: upserts, range reads,
 * dirty flags, tokens and rollback. A game save needs the row of its day, so the tests write days
 * first. The two upserts differ: a day at 100 is final, while a game save is replaced whatever its
 * day's progress. The dirty flag marks rows still to be sent, and the token is a check over a
 * row's content that reads hand back unverified, so the tests ask the authenticators themselves.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/DailyChallenges/DailyChallengesFixture.h"

using namespace DailyChallengesTests;

namespace {

class LocalDaysAndSavesTest : public DailyChallengesFixture {
protected:
    // EXPECT_TRUE does not stop the helper: a missing row marks the test as failed, and the
    // default row returned then avoids reading an empty optional.
    DL::LocalDcDayResult StoredDay(std::int64_t day) {
        auto row = days->GetLocalDcDayResult(user, day);
        EXPECT_TRUE(row.has_value());
        return row.value_or(DL::LocalDcDayResult());
    }
};

TEST_F(LocalDaysAndSavesTest, TheDayUpsertChangesAStoredDayOnlyWhileItIsBelowOneHundred) {
    struct Case {
        const char* name;
        std::int32_t stored;
        bool storedDirty;
        std::int32_t written;
        std::int32_t expected;
        bool expectedDirty;
        std::int64_t expectedUpdatedAt;
    };
    // The stored rows carry the time 100 and the written ones 900, so the expected time tells
    // which of the two survived. In the third case a dirty 50 at time 900 meets a clean 100, and
    // the row keeps its progress, its clean flag and its time 100.
    const Case cases[] = {
        {"same progress replaces token, time and flag", 50, false, 50, 50, true, 900},
        {"a lower progress wins: only 100 is final", 50, true, 30, 30, true, 900},
        {"a completed day keeps its clean row", 100, false, 50, 100, false, 100},
        {"a completed day keeps its dirty row", 100, true, 20, 100, true, 100},
    };
    std::int64_t day = DayKey(2026, 1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        days->AddOrUpdateLocalDcDaysResults({DayRow(user, day, c.stored, c.storedDirty)});
        auto before = StoredDay(day);
        days->AddOrUpdateLocalDcDaysResults({DayRow(user, day, c.written, true, 900)});
        auto after = StoredDay(day);
        EXPECT_EQ(after.DcDayResult().Progress(), c.expected);
        EXPECT_EQ(after.IsDirty(), c.expectedDirty);
        EXPECT_EQ(after.DcDayResult().UpdatedAt(), c.expectedUpdatedAt);
        EXPECT_EQ(after.DcDayResult().CreatedAt(), 100) << "the creation time never changes";
        EXPECT_TRUE(DL::LocalDcDayResultAuthenticator().IsAuthentic(after));
        // The token has to stay along with the progress: 100 kept beside the token of the refused
        // write would no longer pass the check.
        if (c.stored == 100) {
            EXPECT_EQ(after.Token(), before.Token());
        }
        // Each case gets a day without a row, one day being 86400 seconds. On a shared day the
        // clean 100 left by the third case would refuse the dirty 100 that the fourth one stores
        // first.
        day += 86400;
    }
}

TEST_F(LocalDaysAndSavesTest, DaysReadByDayByRangeAndByDirtyFlagWithTheirGameSaves) {
    // January 31 and February 1 lie on either side of the range's end, and only January 31 gets a
    // game save.
    days->AddOrUpdateLocalDcDaysResults({DayRow(user, DayKey(2026, 1, 1), 10, true),
                                         DayRow(user, DayKey(2026, 1, 31), 100, false),
                                         DayRow(user, DayKey(2026, 2, 1), 40, true)});
    saves->AddOrUpdateLocalDcGamesSaves({SaveRow(user, DayKey(2026, 1, 31), "{}", true)});

    auto january = days->GetLocalDcDaysResults(user, MonthKey(2026, 1), MonthKey(2026, 2));
    ASSERT_EQ(january.size(), 2u) << "start included, end excluded";
    for (const auto& row : january) {
        bool withSave = row.DcDayResult().DayTimestamp() == DayKey(2026, 1, 31);
        EXPECT_EQ(row.DcDayResult().HasGameSave(), withSave) << "derived from the save row, never stored";
    }
    // The dirty read has no month limit: it returns January 1 and February 1 and leaves out the
    // clean January 31.
    auto dirty = days->GetDirtyLocalDcDaysResults(user);
    ASSERT_EQ(dirty.size(), 2u);
    for (const auto& row : dirty)
        EXPECT_TRUE(row.IsDirty());
    EXPECT_FALSE(days->GetLocalDcDayResult(user, DayKey(2026, 1, 2)).has_value());
    EXPECT_FALSE(days->GetLocalDcDayResult("someone-else", DayKey(2026, 1, 1)).has_value());

    // This call is not told which rows were sent, so it also clears a row that changed in the
    // meantime. ClearLocalDcDaysResultsDirty takes the sent rows and spares such a row.
    days->SetLocalDcDayResultDirty(user, false);
    EXPECT_TRUE(days->GetDirtyLocalDcDaysResults(user).empty()) << "every row of the user, pushed or not";
}

TEST_F(LocalDaysAndSavesTest, DaysProgressCountsOnlyProgressZeroToNinetyNineAndExactlyOneHundred) {
    // With no rows both counts must still read as 0, although a SUM over no rows gives NULL in
    // SQL.
    EXPECT_EQ(days->GetDcDaysProgress(user, MonthKey(2026, 1), MonthKey(2026, 2)),
              VK::Core::Entities::DcDaysProgress(0, 0));
    // Three of the seven rows count: 0 and 99 as in progress, 100 as completed. -5 and 150 belong
    // to neither group, and the 100s of February 1 and December 31 lie just outside the range on
    // either side.
    days->AddOrUpdateLocalDcDaysResults(
        {DayRow(user, DayKey(2026, 1, 1), 0, true), DayRow(user, DayKey(2026, 1, 2), 99, true),
         DayRow(user, DayKey(2026, 1, 3), 100, true), DayRow(user, DayKey(2026, 1, 4), -5, true),
         DayRow(user, DayKey(2026, 1, 5), 150, true), DayRow(user, DayKey(2026, 2, 1), 100, true),
         DayRow(user, DayKey(2025, 12, 31), 100, true)});
    auto progress = days->GetDcDaysProgress(user, MonthKey(2026, 1), MonthKey(2026, 2));
    EXPECT_EQ(progress.DaysInProgress(), 2);
    EXPECT_EQ(progress.DaysCompleted(), 1);
}

TEST_F(LocalDaysAndSavesTest, ATamperedDayRowReadsAsStoredAndFailsItsToken) {
    days->AddOrUpdateLocalDcDaysResults({DayRow(user, DayKey(2026, 1, 9), 40, true)});
    // The update goes past the store, so the row now says 100 while its token was made for 40.
    database->Execute("UPDATE DAILY_CHALLENGES_DAYS_RESULTS SET PROGRESS = 100;");
    auto row = StoredDay(DayKey(2026, 1, 9));
    EXPECT_EQ(row.DcDayResult().Progress(), 100) << "reads do not verify tokens";
    EXPECT_FALSE(DL::LocalDcDayResultAuthenticator().IsAuthentic(row));
}

TEST_F(LocalDaysAndSavesTest, ASavedGamesJsonIsStoredAndReadBackUnchanged) {
    // Quotes, a question mark, an SQL statement and the two UTF-8 bytes of an accented letter
    // would each show up a save that is pasted into the statement or re-encoded on its way. The
    // space after \xA9 also ends that escape, which would otherwise take in any hex digits that
    // follow it.
    const std::string json =
        "{\"bottles\":[{\"id\":1,\"layers\":[{\"color\":\"#FF00AA\",\"volume\":2}]}],\"note\":\"caf\xC3\xA9 "
        "'quoted' \\\"x\\\" ?; DROP TABLE USERS;\",\"empty\":\"\"}";
    days->AddOrUpdateLocalDcDaysResults({DayRow(user, DayKey(2026, 1, 9), 40, true)});
    saves->AddOrUpdateLocalDcGamesSaves({SaveRow(user, DayKey(2026, 1, 9), json, true)});
    auto save = saves->GetLocalDcGameSave(user, DayKey(2026, 1, 9));
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->DcGameSave().Data(), json);
    EXPECT_EQ(save->DcGameSave().GameId(), "classic");
    EXPECT_TRUE(DL::LocalDcGameSaveAuthenticator().IsAuthentic(*save));
    // The user's row is still there, so the DROP TABLE inside the text was stored and not run.
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM USERS;"), 1);
}

TEST_F(LocalDaysAndSavesTest, AGameSaveIsAlwaysReplacedAndKeepsItsCreationTime) {
    auto day = DayKey(2026, 1, 9);
    days->AddOrUpdateLocalDcDaysResults({DayRow(user, day, 100, false)});
    saves->AddOrUpdateLocalDcGamesSaves({SaveRow(user, day, "old", false)});
    // The newer save brings its own creation time, 700, but the stored 100 must survive while the
    // update time becomes 800. The token still fits afterwards, because it does not cover the
    // times.
    DcGameSave newer(user, day, "classic", "new", 700, 800);
    saves->AddOrUpdateLocalDcGamesSaves(
        {DL::LocalDcGameSave(newer, DL::LocalDcGameSaveAuthenticator().CreateToken(newer), true)});
    auto save = saves->GetLocalDcGameSave(user, day).value();
    EXPECT_EQ(save.DcGameSave().Data(), "new") << "also when the day is completed";
    EXPECT_EQ(save.DcGameSave().CreatedAt(), 100);
    EXPECT_EQ(save.DcGameSave().UpdatedAt(), 800);
    EXPECT_TRUE(save.IsDirty());
    EXPECT_EQ(saves->GetDirtyLocalDcGamesSaves(user).size(), 1u);
    saves->SetLocalDcGameSavesDirty(user, false);
    EXPECT_TRUE(saves->GetDirtyLocalDcGamesSaves(user).empty());
}

TEST_F(LocalDaysAndSavesTest, RefusedSavesAreNotStoredWhileTheRestOfTheCallIs) {
    days->AddOrUpdateLocalDcDaysResults({DayRow(user, DayKey(2026, 1, 2), 10, true)});
    // Of the three saves in this call the first has no day row and the second names an unknown
    // game. Each is dropped on its own, without an exception and without undoing the third.
    saves->AddOrUpdateLocalDcGamesSaves({SaveRow(user, DayKey(2026, 1, 1), "no day row", true),
                                         SaveRow(user, DayKey(2026, 1, 2), "unknown game", true, "chess"),
                                         SaveRow(user, DayKey(2026, 1, 2), "kept", true)});
    EXPECT_FALSE(saves->GetLocalDcGameSave(user, DayKey(2026, 1, 1)).has_value());
    EXPECT_EQ(saves->GetLocalDcGameSave(user, DayKey(2026, 1, 2)).value().DcGameSave().Data(), "kept");
    days->AddOrUpdateLocalDcDaysResults({DayRow("nobody", DayKey(2026, 1, 3), 10, true)});
    EXPECT_FALSE(days->GetLocalDcDayResult("nobody", DayKey(2026, 1, 3)).has_value());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "FOREIGN KEY")) << "each refusal is logged";
}

TEST_F(LocalDaysAndSavesTest, AGameSaveTokenBindsDayGameDataAndDevice) {
    DcGameSave save(user, DayKey(2026, 1, 9), "classic", "{\"a\":1}", 1, 2);
    auto token = DL::LocalDcGameSaveAuthenticator().CreateToken(save);
    // Tries the one token made from the original save on altered copies, so each check shows
    // whether the changed field is covered by it.
    auto authentic = [&](const DcGameSave& candidate) {
        return DL::LocalDcGameSaveAuthenticator().IsAuthentic(DL::LocalDcGameSave(candidate, token, true));
    };
    EXPECT_TRUE(authentic(save));
    EXPECT_TRUE(authentic(DcGameSave("another user", save.DayTimestamp(), "classic", "{\"a\":1}", 5, 6)))
        << "user and times are not guarded";
    EXPECT_FALSE(authentic(DcGameSave(user, save.DayTimestamp(), "classic", "{\"a\":2}", 1, 2)));
    EXPECT_FALSE(authentic(DcGameSave(user, save.DayTimestamp(), "classics", "{\"a\":1}", 1, 2)));
    EXPECT_FALSE(authentic(DcGameSave(user, save.DayTimestamp() + 86400, "classic", "{\"a\":1}", 1, 2)));
    // The save and its token are the same as in the first check, so only the device's identifier
    // can make this one fail. It has to come last, since after it the token fails for every copy.
    Platform::Device::DeviceInfo::SetUniqueIdentifierForTests("fedcba9876543210fedcba9876543210");
    EXPECT_FALSE(authentic(save)) << "a row copied to another device";
}

TEST_F(LocalDaysAndSavesTest, RowTextFormsNeverShowTheirTokens) {
    auto row = DayRow(user, DayKey(2026, 1, 9), 40, true);
    EXPECT_EQ(row.ToString(), "'" + row.DcDayResult().ToString() + "', '***', 'True'");
    // The text expected above takes the inner result's text as it comes, so this search covers
    // that part too.
    EXPECT_EQ(row.ToString().find(row.Token()), std::string::npos);
    auto reward = RewardRow(user, 2026, 1, false);
    EXPECT_EQ(reward.ToString(), "'u1', '" + std::to_string(MonthKey(2026, 1)) + "', '***', 'False'");
}

TEST_F(LocalDaysAndSavesTest, AFailureInsideABatchRollsBackTheWholeCallersTransaction) {
    // The day's write and the months' batch share this transaction. Nothing here rolls it back, so
    // the zero counts at the end show that the failed batch also undid the day written before it.
    database->BeginTransaction();
    days->AddOrUpdateLocalDcDaysResults({DayRow(user, DayKey(2026, 1, 1), 10, true)});
    try {
        // A valid month shares the batch with one whose state, 7, has no stored text. Unlike a row
        // refused by a foreign key, which is skipped, this fails the whole call.
        monthsResults->AddOrUpdateDcMonthResult(
            {MonthRow(user, 2026, 1, DcMonthState::InProgress, 0, 1, true),
             MonthRow(user, 2026, 2, static_cast<DcMonthState>(7), 0, 1, true, false)});
        FAIL() << "an unsupported state must fail";
    } catch (const Platform::AggregateException& e) {
        // The cause arrives wrapped, so a caller has to look at the inner exception for the real
        // message.
        ASSERT_EQ(e.InnerExceptions().size(), 1u);
        EXPECT_EQ(Platform::DescribeException(e.InnerException()), "7 is not supported!");
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_DAYS_RESULTS;"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) AS V FROM DAILY_CHALLENGES_MONTHS_RESULTS;"), 0);
}

TEST_F(LocalDaysAndSavesTest, ClearingTheSentFlagsLeavesRowsThatChangedSinceDirty) {
    // These objects are kept because they record what was sent, and the clearing calls below
    // compare the stored rows with them.
    auto sent = DayRow(user, DayKey(2026, 1, 1), 10, true);
    auto changed = DayRow(user, DayKey(2026, 1, 2), 20, true);
    auto saveSent = SaveRow(user, DayKey(2026, 1, 1), "sent", true);
    auto saveChanged = SaveRow(user, DayKey(2026, 1, 2), "sent", true);
    days->AddOrUpdateLocalDcDaysResults({sent, changed});
    saves->AddOrUpdateLocalDcGamesSaves({saveSent, saveChanged});
    // Saved again while the write was on its way.
    days->AddOrUpdateLocalDcDaysResults({DayRow(user, DayKey(2026, 1, 2), 30, true)});
    saves->AddOrUpdateLocalDcGamesSaves({SaveRow(user, DayKey(2026, 1, 2), "newer", true)});
    // Both days are passed as sent. Day 1 still holds what was sent and becomes clean, while day 2
    // has gone from 20 to 30 and stays dirty. Clearing it as well would keep the 30 from being
    // picked up by the next dirty read.
    days->ClearLocalDcDaysResultsDirty({sent, changed});
    saves->ClearLocalDcGamesSavesDirty({saveSent, saveChanged});
    EXPECT_FALSE(StoredDay(DayKey(2026, 1, 1)).IsDirty());
    EXPECT_TRUE(StoredDay(DayKey(2026, 1, 2)).IsDirty()) << "its newer progress was not what was sent";
    EXPECT_FALSE(saves->GetLocalDcGameSave(user, DayKey(2026, 1, 1))->IsDirty());
    EXPECT_TRUE(saves->GetLocalDcGameSave(user, DayKey(2026, 1, 2))->IsDirty()) << "its newer board goes next";
}

}  // namespace
