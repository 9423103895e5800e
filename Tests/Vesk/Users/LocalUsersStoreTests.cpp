/*
 * Checks what the local user, statistics and profile repositories replace, keep or refuse, and
 * when they set the dirty flag. Tests put rows in through the fixture's helpers, act through a
 * repository and read back through it, or by SQL where a column isn't exposed. A statistics row
 * carries a token made from its content. Passing false as the last argument of Row gives it a
 * token that doesn't match, which helps to tell a kept row from a replaced one.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Exceptions.h"
#include "Tests/Vesk/Users/UsersFixture.h"
#include "Vesk/Vesk.Core/Properties/EntryValueDeserializer.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueToEntryValueSerializer.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUsersGamesStatisticsRepository.h"

namespace UsersaTests {
namespace {

using LocalUsersStoreTest = UsersFixture;

TEST_F(LocalUsersStoreTest, CreateLocalUserOverwritesAnExistingRowAndMarksItDirty) {
    EXPECT_FALSE(usersRepository->GetLocalUser("u1").has_value());
    AddUser("u1", "Old Name");
    // Taken just before the call, so a creation time carried over from the old row, which AddUser
    // sets to 10, would fail the comparison below.
    auto before = VK::Core::UnixTime::GetUnixTimestamp();
    usersRepository->CreateLocalUser(VK::Data::Users::UserRawData("u1", "New Name", "a9", "fr"));

    auto user = usersRepository->GetLocalUser("u1");
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->User().Name(), "New Name");
    EXPECT_EQ(user->User().Avatar(), "a9");
    EXPECT_EQ(user->User().Country(), "fr");
    EXPECT_GE(user->User().CreatedAt(), before);
    EXPECT_EQ(user->User().CreatedAt(), user->User().UpdatedAt());
    EXPECT_TRUE(user->IsDirty());
}

// The incoming user differs from the stored one in each value checked here, and the timestamp of 7
// is a marker that a delete and insert would lose.
TEST_F(LocalUsersStoreTest, AddOrIgnoreLeavesEveryColumnOfAnExistingRow) {
    AddUser("u1", "Kept");
    database->Execute("UPDATE USERS SET RELEVANCE_TIMESTAMP = 7 WHERE ID = ?;", std::string("u1"));
    usersRepository->AddOrIgnoreLocalUser(
        LocalUser(VK::Core::Entities::User("u1", "Other", "b", "c", 1, 2), true));

    auto user = usersRepository->GetLocalUser("u1");
    EXPECT_EQ(user->User().Name(), "Kept");
    EXPECT_EQ(user->User().CreatedAt(), 10);
    EXPECT_FALSE(user->IsDirty());
    EXPECT_EQ(Scalar("SELECT RELEVANCE_TIMESTAMP AS V FROM USERS WHERE ID = ?;", "u1"), 7);
}

// AddUser stores 20 as the update time, and three field changes must leave it there. Only the
// dirty flag tells that something changed.
TEST_F(LocalUsersStoreTest, FieldSettersMarkTheRowDirtyAndLeaveTheUpdateTime) {
    AddUser("u1");
    usersRepository->SetLocalUserName("u1", "N");
    usersRepository->SetLocalUserAvatar("u1", "A");
    usersRepository->SetLocalUserCountry("u1", "it");
    usersRepository->SetLocalUserName("missing", "N");  // no row: nothing happens

    auto user = usersRepository->GetLocalUser("u1");
    EXPECT_EQ(user->User().Name(), "N");
    EXPECT_EQ(user->User().Avatar(), "A");
    EXPECT_EQ(user->User().Country(), "it");
    EXPECT_EQ(user->User().UpdatedAt(), 20);
    EXPECT_TRUE(user->IsDirty());
    usersRepository->SetLocalUserDirty("u1", false);
    EXPECT_FALSE(usersRepository->GetLocalUser("u1")->IsDirty());
    EXPECT_FALSE(usersRepository->GetLocalUser("missing").has_value());
}

// The flag is compared with 1, not tested for being nonzero, so 2 and -1 read as clean. The values
// are written by SQL because the setter takes a bool.
TEST_F(LocalUsersStoreTest, DirtyFlagReadsSetOnlyForExactlyOne) {
    AddUser("u1");
    for (auto [stored, dirty] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
        database->Execute("UPDATE USERS SET IS_DIRTY = ? WHERE ID = 'u1';", stored);
        EXPECT_EQ(usersRepository->GetLocalUser("u1")->IsDirty(), dirty) << stored;
    }
}

TEST_F(LocalUsersStoreTest, NewIdCarriesStatisticsAlongAndTheirTokensStayValid) {
    AddUser("old");
    AddUser("taken");
    statisticsRepository->AddOrUpdateLocalUserGameStatistics({Row("old", "classic", "levels", Int(5), true)});

    usersRepository->SetLocalUserNewId("old", "taken");  // refused: both rows stay
    EXPECT_TRUE(usersRepository->GetLocalUser("old").has_value());
    EXPECT_TRUE(FindRow("old", "levels").has_value());

    usersRepository->SetLocalUserNewId("old", "new");
    EXPECT_FALSE(usersRepository->GetLocalUser("old").has_value());
    EXPECT_TRUE(usersRepository->GetLocalUser("new").has_value());
    auto moved = FindRow("new", "levels");
    ASSERT_TRUE(moved.has_value());
    // Holds without signing the row again, because the token doesn't cover the user id.
    EXPECT_TRUE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(*moved));
    EXPECT_FALSE(FindRow("old", "levels").has_value());
}

TEST_F(LocalUsersStoreTest, BatchWritesIgnoreReplaceOrUpdateOnlyExistingRows) {
    AddUser("u1");
    statisticsRepository->AddOrUpdateLocalUserGameStatistics({Row("u1", "classic", "levels", Int(5), false)});

    // The offered row differs in value, flag and token, so the three checks below would show if
    // any part of it had been written.
    statisticsRepository->AddOrIgnoreLocalUserGameStatistics(
        {Row("u1", "classic", "levels", Int(9), true, false)});
    auto kept = FindRow("u1", "levels");
    EXPECT_EQ(kept->StatisticsItem().GamePropertyValue().PropertyValue(), Int(5));
    EXPECT_FALSE(kept->IsDirty());
    EXPECT_TRUE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(*kept));

    statisticsRepository->AddOrUpdateLocalUserGameStatistics(
        {Row("u1", "classic", "levels", Int(9), true, false)});
    auto replaced = FindRow("u1", "levels");
    EXPECT_EQ(replaced->StatisticsItem().GamePropertyValue().PropertyValue(), Int(9));
    EXPECT_TRUE(replaced->IsDirty());
    // The repository stores the token it is given and makes no new one, so a mismatched token
    // stays mismatched.
    EXPECT_FALSE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(*replaced));

    // The row for this property doesn't exist, and an update must not create it.
    statisticsRepository->UpdateLocalUserGameStatistics(
        {Row("u1", "classic", "best", PropertyValue(GamePropertyType::Double, 1.5), true)});
    EXPECT_FALSE(FindRow("u1", "best").has_value());
    statisticsRepository->UpdateLocalUserGameStatistics({});  // an empty batch still commits
    EXPECT_EQ(statisticsRepository->GetLocalUserGameStatistics("u1").size(), 1u);
}

// Fails on the second value, after the first row was written inside the transaction.
class FailingSerializer final : public VK::Core::Properties::IPropertyValueSerializer<std::string> {
public:
    std::string Serialize(const PropertyValue& value) const override {
        // Counts before comparing: the first call makes it 1 and serializes normally, the second
        // makes it 2 and throws.
        if (++_calls > 1)
            throw Platform::FormatException("cannot serialize");
        return VK::Core::Properties::PropertyValueToEntryValueSerializer().Serialize(value);
    }

private:
    // Mutable because Serialize is const. The count belongs to the instance, so each repository
    // under test needs a serializer of its own.
    mutable int _calls = 0;
};

TEST_F(LocalUsersStoreTest, AFailingBatchRollsBackEveryRowAndRaisesTheFailureInsideAnAggregate) {
    AddUser("u1");
    // A separate repository with the failing serializer, on the same database as the fixture's.
    VK::Data::Users::Local::LocalUsersGamesStatisticsRepository repository(
        database, std::make_unique<FailingSerializer>(),
        std::make_unique<VK::Data::Users::Local::LocalUserGameStatisticsItemFromCursorMapper>(
            std::make_unique<VK::Core::Properties::PropertyTypeFromEntryIdMapper>(),
            std::make_unique<VK::Core::Properties::EntryValueDeserializer>()));
    try {
        repository.AddOrUpdateLocalUserGameStatistics(
            {Row("u1", "classic", "levels", Int(1), true),
             Row("u1", "classic", "best", PropertyValue(GamePropertyType::Double, 2.0), true)});
        FAIL() << "no failure";
    } catch (const Platform::AggregateException& e) {
        // The original exception arrives wrapped, so callers have to look inside the aggregate for
        // the cause.
        ASSERT_EQ(e.InnerExceptions().size(), 1u);
        EXPECT_TRUE(Holds<Platform::FormatException>(e.InnerException()));
    }
    // Read through the fixture's repository, so this shows the state of the database itself: the
    // first row, already written, is gone too.
    EXPECT_TRUE(statisticsRepository->GetLocalUserGameStatistics("u1").empty());
}

TEST_F(LocalUsersStoreTest, StatisticsDirtyFlagChangesEveryRowOfTheUserOnly) {
    AddUser("u1");
    AddUser("u2");
    // One of the rows has a token that doesn't match; changing the flag must reach it all the
    // same.
    statisticsRepository->AddOrUpdateLocalUserGameStatistics(
        {Row("u1", "classic", "levels", Int(1), true), Row("u1", "summary", "levels", Int(2), true, false),
         Row("u2", "classic", "levels", Int(3), true)});
    statisticsRepository->SetLocalUserGameStatisticsDirty("u1", false);
    for (auto& row : statisticsRepository->GetLocalUserGameStatistics("u1"))
        EXPECT_FALSE(row.IsDirty()) << row.ToString();
    // Guards the loop above, which would also pass with no rows.
    EXPECT_EQ(statisticsRepository->GetLocalUserGameStatistics("u1").size(), 2u);
    EXPECT_TRUE(FindRow("u2", "levels")->IsDirty());
}

// The two cases differ: no user row means no profile, while a user without statistics has a
// profile with an empty list.
TEST_F(LocalUsersStoreTest, ProfileIsNoneWithoutUserAndEmptyWithoutStatistics) {
    auto profiles = localUsers->GetLocalUsersProfilesRepositoryProvider()->Provide();
    EXPECT_FALSE(profiles->GetLocalUserProfile("u1").has_value());
    AddUser("u1");
    auto profile = profiles->GetLocalUserProfile("u1");
    ASSERT_TRUE(profile.has_value());
    EXPECT_TRUE(profile->GameStatistics().empty());
    EXPECT_NE(profile->ToString().find("'0'"), std::string::npos);
}

// Leaving the user out is what lets a change of id keep its statistics valid. The three variants
// each change one covered part: the value from 5 to 6, the game, and the property.
TEST_F(LocalUsersStoreTest, TokenCoversGameIdPropertyAndValueButNotTheUser) {
    UserGameStatisticsItem item("u1", "classic", GamePropertyValue("levels", Int(5)));
    auto token = LocalUserGameStatisticsItemAuthenticator().CreateToken(item);
    EXPECT_TRUE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(
        UserGameStatisticsItem("other", "classic", GamePropertyValue("levels", Int(5))), token));
    for (const auto& changed : {UserGameStatisticsItem("u1", "classic", GamePropertyValue("levels", Int(6))),
                                UserGameStatisticsItem("u1", "summary", GamePropertyValue("levels", Int(5))),
                                UserGameStatisticsItem("u1", "classic", GamePropertyValue("best", Int(5)))})
        EXPECT_FALSE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(changed, token))
            << changed.ToString();
    EXPECT_FALSE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(item, ""));
}

// Compares pointers, so a provider that built a new repository on each request would fail here.
TEST_F(LocalUsersStoreTest, ModuleHandsOutOneRepositoryOfEachKind) {
    EXPECT_EQ(localUsers->GetLocalUsersRepositoryProvider()->Provide(), usersRepository);
    EXPECT_EQ(localUsers->GetLocalUsersProfilesRepositoryProvider()->Provide(),
              localUsers->GetLocalUsersProfilesRepositoryProvider()->Provide());
    EXPECT_NE(localUsers->GetLeaderboardUsersRepositoryProvider()->Provide(), nullptr);
}

}  // namespace
}  // namespace UsersaTests
