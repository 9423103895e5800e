/*
 * Checks how day results, game saves and month summaries are laid out as cloud documents and how
 * they are read back. Records go through the remote repositories, while the Document and WriteRaw
 * helpers reach the same collections directly, so a test can look at stored fields or plant a
 * document with fields left out. Document ids come from the UTC date, and reading depends on them:
 * a month document without its own fields is filled in from its id. Absent fields give defaults,
 * whereas an impossible month or an unknown status makes the read throw.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/DailyChallenges/DcInstallationsFixture.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/DocumentValueFromDcMonthStateMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDayResultDocumentIdFromTimestampMapper.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthSummaryDocumentIdFromTimestampMapper.h"

using namespace DailyChallengesTests;

namespace {

class RemoteRecordsTest : public DcInstallationsFixture {
protected:
    void SetUp() override {
        DcInstallationsFixture::SetUp();
        userId = Start(first);
        storage = first.cloudCore->GetCloudStorageProvider()->Provide();
    }
    // Reads the stored document without the record mappers, so the tests see field names and
    // values as the cloud holds them.
    std::shared_ptr<VK::Core::Cloud::IDocument> Document(const std::string& collection,
                                                         const std::string& id) {
        return Run(
            storage->CreateQuery("vesk_users/" + userId + "/" + collection)->DocumentQuery(id)->Execute());
    }
    // Writes just the given fields, which lets a test store a document that the repositories would
    // not produce, such as one with no owner or a status nobody maps.
    void WriteRaw(const std::string& collection, const std::string& id, Platform::Cloud::MapValue fields) {
        auto draft = storage->CreateDocumentDraft("vesk_users/" + userId + "/" + collection, id);
        for (auto& [name, value] : fields)
            draft->SetValue(name, value);
        Run(storage->WriteDocument(draft));
    }

    std::string userId;
    std::shared_ptr<VK::Core::Cloud::ICloudStorage> storage;
};

TEST_F(RemoteRecordsTest, DocumentIdsAreTheUtcCalendarFieldsWithoutLeadingZeros) {
    DR::RemoteDcDayResultDocumentIdFromTimestampMapper day;
    DR::RemoteDcMonthSummaryDocumentIdFromTimestampMapper month;
    EXPECT_EQ(day.Map(DayKey(2024, 3, 7)), "2024-3-7");
    EXPECT_EQ(month.Map(MonthKey(2024, 3)), "2024-3");
    // Adding 86399 seconds gives 23:59:59 of the same day, the last instant that must still map to
    // the 25th. The month mapper likewise takes an instant inside the month, not just its first
    // day.
    EXPECT_EQ(day.Map(DayKey(2024, 12, 25) + 86399), "2024-12-25");
    EXPECT_EQ(month.Map(DayKey(2024, 12, 25)), "2024-12");
}

TEST_F(RemoteRecordsTest, ADayResultAndItsGameSaveShareOneMergedDocument) {
    auto key = DayKey(2024, 3, 7);
    Run(RemoteDays()->AddOrUpdateRemoteDcDaysResults(userId,
                                                     {DcDayResult(userId, key, 40, true, 1000, 2000)}));
    // The second write goes to the same document as the first and has to merge. If it replaced the
    // document, the progress of 40 and the day's own times would be gone from the checks below.
    Run(RemoteDays()->AddOrUpdateRemoteDcGamesSaves(
        userId, {DcGameSave(userId, key, "classic", "{\"b\":[1]}", 1100, 1)}));
    auto document = Document("daily_challenges_results", "2024-3-7");
    ASSERT_TRUE(document);
    // A dotted name reaches into the nested game map, which keeps its own owner and times apart
    // from those of the day.
    for (const char* field :
         {"id", "day", "owner_id", "progress", "created_at", "updated_at", "game.owner_id", "game.game_type",
          "game.data", "game.created_at", "game.updated_at"})
        EXPECT_TRUE(document->HasValue(field)) << field;
    EXPECT_EQ(document->GetValue("id", ""), "2024-3-7");
    // The record was sent with an update time of 2000, so a larger value shows that the sent one
    // was not stored.
    EXPECT_GT(document->GetTimestamp("updated_at", std::int64_t{0}), 2000)
        << "the server's time of the write";

    auto record = Run(RemoteDays()->GetRemoteDcDayResult(userId, key));
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->IsDirty());
    EXPECT_EQ(record->DcDayResult().Progress(), 40);
    EXPECT_EQ(record->DcDayResult().CreatedAt(), 1000);
    EXPECT_TRUE(record->DcDayResult().HasGameSave());
    // The game save read back carries the same user and day key as the day result, so the two can
    // be matched locally.
    EXPECT_EQ(record->DcGameSave().UserId(), userId);
    EXPECT_EQ(record->DcGameSave().DayTimestamp(), key);
    EXPECT_EQ(record->DcGameSave().Data(), "{\"b\":[1]}");
    EXPECT_EQ(record->DcGameSave().CreatedAt(), 1100);
}

TEST_F(RemoteRecordsTest, MissingDayFieldsReadAsTheirDefaults) {
    // The stored instant is 01:00 on 8 March, so the read must cut it down to the start of the day
    // to get the day key.
    WriteRaw("daily_challenges_results", "2024-3-8",
             {{"day", VK::Core::Cloud::CloudTime::ToCloudTimestamp(DayKey(2024, 3, 8) + 3600)}});
    auto record = Run(RemoteDays()->GetRemoteDcDayResult(userId, DayKey(2024, 3, 8))).value();
    EXPECT_TRUE(record.IsDirty()) << "no owner";
    EXPECT_EQ(record.DcDayResult().DayTimestamp(), DayKey(2024, 3, 8)) << "the day key of the stored instant";
    EXPECT_EQ(record.DcDayResult().Progress(), 0);
    EXPECT_FALSE(record.DcDayResult().HasGameSave());
    EXPECT_EQ(record.DcGameSave().GameId(), "");
    EXPECT_EQ(record.DcGameSave().Data(), "");
    EXPECT_EQ(record.DcGameSave().UpdatedAt(), 0);
    // A missing document gives no record at all, unlike one that exists with its fields missing.
    EXPECT_FALSE(Run(RemoteDays()->GetRemoteDcDayResult(userId, DayKey(2024, 3, 9))).has_value());
}

TEST_F(RemoteRecordsTest, TheDayRangeIncludesBothEndsInDayOrder) {
    // The days are written out of order and the progress values serve as labels. The range from 1
    // March to 1 April keeps labels 2, 3 and 1 in that date order and drops label 4, which is 2
    // April.
    Run(RemoteDays()->AddOrUpdateRemoteDcDaysResults(
        userId, {DcDayResult(userId, DayKey(2024, 4, 1), 1, false, 1, 1),
                 DcDayResult(userId, DayKey(2024, 3, 1), 2, false, 1, 1),
                 DcDayResult(userId, DayKey(2024, 3, 15), 3, false, 1, 1),
                 DcDayResult(userId, DayKey(2024, 4, 2), 4, false, 1, 1)}));
    auto records = Run(RemoteDays()->GetRemoteDcDaysResults(userId, MonthKey(2024, 3), MonthKey(2024, 4)));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].DcDayResult().Progress(), 2);
    EXPECT_EQ(records[1].DcDayResult().Progress(), 3);
    EXPECT_EQ(records[2].DcDayResult().Progress(), 1);
}

TEST_F(RemoteRecordsTest, MonthDocumentsCarryTheirFieldsAndReadTheirDefaultsFromTheId) {
    DcMonthResult march(userId, MonthKey(2024, 3), 3, DcMonthState::Completed, 31, 31, 0, 500, 600);
    Run(RemoteMonths()->AddOrUpdateRemoteDcMonthsSummaries(userId,
                                                           {DR::RemoteDcMonthSummary(march, true, false)}));
    auto document = Document("daily_challenges_summary", "2024-3");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetValue("month", std::int32_t{0}), 3);
    EXPECT_EQ(document->GetValue("year", std::int32_t{0}), 2024);
    EXPECT_EQ(document->GetValue("last_logged_at", std::int32_t{0}), 31);
    EXPECT_EQ(document->GetValue("status", ""), "completed");
    EXPECT_TRUE(document->GetValue("reward_taken", false));

    // With just an owner stored, the rest has to come from the id "2024-2": month 2 of a leap
    // year, so 29 days in total, with no state and no reward taken.
    WriteRaw("daily_challenges_summary", "2024-2", {{"owner_id", userId}});
    auto all = Run(RemoteMonths()->GetRemoteDcMonthsSummaries(userId));
    ASSERT_EQ(all.size(), 2u);
    auto february = Run(RemoteMonths()->GetRemoteDcMonthSummary(userId, MonthKey(2024, 2))).value();
    EXPECT_EQ(february.DcMonthResult().DaysTotal(), 29);
    EXPECT_EQ(february.DcMonthResult().MonthId(), 2);
    EXPECT_EQ(february.DcMonthResult().MonthTimestamp(), MonthKey(2024, 2));
    EXPECT_EQ(february.DcMonthResult().State(), DcMonthState::None);
    EXPECT_FALSE(february.IsRewardTaken());
    auto stored = Run(RemoteMonths()->GetRemoteDcMonthSummary(userId, MonthKey(2024, 3))).value();
    EXPECT_EQ(stored.DcMonthResult().State(), DcMonthState::Completed);
    EXPECT_EQ(stored.DcMonthResult().CreatedAt(), 500);
    EXPECT_TRUE(stored.IsRewardTaken());
}

TEST_F(RemoteRecordsTest, ABadMonthDocumentFailsTheWholeRead) {
    // The listing throws because of this one document instead of skipping it, so a caller gets no
    // partial list.
    WriteRaw("daily_challenges_summary", "2024-13", {{"owner_id", userId}});
    EXPECT_THROW(Run(RemoteMonths()->GetRemoteDcMonthsSummaries(userId)),
                 Platform::ArgumentOutOfRangeException);
    // The document for month 13 is still in the collection, so this case reads its month by id and
    // does not meet it.
    WriteRaw("daily_challenges_summary", "2024-5", {{"status", "won"}});
    EXPECT_THROW(Run(RemoteMonths()->GetRemoteDcMonthSummary(userId, MonthKey(2024, 5))),
                 Platform::NotImplementedException);
    // The opposite direction is strict too: a state without a document value throws instead of
    // writing a made-up status.
    EXPECT_THROW(DR::DocumentValueFromDcMonthStateMapper().Map(static_cast<DcMonthState>(9)),
                 Platform::NotImplementedException);
}

TEST_F(RemoteRecordsTest, AnEmptyWriteCompletesAtOnceButNeedsASignedInCloud) {
    auto write = RemoteDays()->AddOrUpdateRemoteDcDaysResults(userId, {});
    // The task is already complete before a frame or a cloud answer could have been processed, so
    // callers need no special case for an empty list.
    EXPECT_TRUE(write.IsCompleted());
    EXPECT_NO_THROW(write.Result());
    // The user id is checked even when the list is empty, so having nothing to write does not hide
    // a bad id.
    EXPECT_THROW(Run(RemoteDays()->AddOrUpdateRemoteDcDaysResults("", {})), Platform::ArgumentException)
        << "an empty user id names no collection";
}

}  // namespace
