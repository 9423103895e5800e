/*
 * Runs the remote profile repository and the users' use cases against the fixture's cloud storage
 * and local database together. SetUp signs in, and the resulting id names both the cloud document
 * and the local rows of the user. A push carries dirty local rows to the document, a pull brings
 * the document back, and both report 0 or -1 while the dirty flags keep track of what the cloud
 * still lacks. Tests finish asynchronous work with Run, and cut the network or hold back writes to
 * look at the flags before the cloud has answered.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Network/Reachability.h"
#include "Tests/Vesk/Users/UsersFixture.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Features.Games/DI/GamesFeatureModule.h"
#include "Vesk/Vesk.Features.Games/GamesService.h"
#include "Vesk/Vesk.Features.Users/DI/UsersFeatureModule.h"
#include "Vesk/Vesk.Features.Users/UsersService.h"

namespace UsersaTests {
namespace {

using VK::Data::Users::UserRawData;
using VK::Domain::UserIdArgument;

// Signing in adds no row to the local USERS table, so a test that needs a local user has to call
// AddUser with this id first.
class RemoteUsersAndSyncTest : public UsersFixture {
protected:
    void SetUp() override {
        UsersFixture::SetUp();
        userId = StartAndSignIn();
        profiles = remoteUsers->GetRemoteUsersGamesProfilesRepository()->Provide();
    }

    // Reads through the use case instead of the repository, so its checks and mapping are covered
    // too. Empty means there is no usable document for the user.
    std::optional<VK::Data::Users::Remote::RemoteUserProfile> ReadProfile() {
        return Run(
            domain->GetGetRemoteUserGameProfileUseCaseProvider()->Provide()->Execute(UserIdArgument(userId)));
    }

    std::string userId;
    std::shared_ptr<VK::Data::Users::Remote::IRemoteUsersProfilesRepository> profiles;
};

TEST_F(RemoteUsersAndSyncTest, ProfileHoldsOneItemPerGameAndPropertyWithMissingValuesDirty) {
    EXPECT_FALSE(ReadProfile().has_value());
    // Only one value is sent, so of the 2 times 4 items read back, 1 is clean and the other 7 are
    // dirty because the document has no value for them.
    Run(profiles->CreateRemoteUserProfile(
        UserRawData(userId, "Brave Otter", "a1", "de"),
        {UserGameStatisticsItem(userId, "classic", GamePropertyValue("levels", Int(7)))}));
    auto profile = ReadProfile();
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->RemoteUser().User().Name(), "Brave Otter");
    EXPECT_FALSE(profile->RemoteUser().IsDirty());
    // Games "classic" and "summary", four properties each, games first.
    ASSERT_EQ(profile->GameStatistics().size(), 8u);
    std::size_t clean = 0;
    for (const auto& item : profile->GameStatistics()) {
        if (item.IsDirty())
            continue;
        ++clean;
        EXPECT_EQ(item.StatisticsItem().GameId(), "classic");
        EXPECT_EQ(item.StatisticsItem().GamePropertyValue().PropertyValue(), Int(7));
    }
    // Without this count the loop would also pass if no item were clean.
    EXPECT_EQ(clean, 1u);
}

TEST_F(RemoteUsersAndSyncTest, WritesMergeAndNeverBlankWhatTheDocumentHas) {
    Run(profiles->CreateRemoteUserProfile(
        UserRawData(userId, "Brave Otter", "a1", "de"),
        {UserGameStatisticsItem(userId, "classic", GamePropertyValue("levels", Int(7)))}));
    // An empty name or country means leave it as it is; only the avatar has something to write.
    Run(profiles->UpdateRemoteUserProfile(UserRawData(userId, "", "a2", "")));
    auto statistics = remoteUsers->GetRemoteUserGameStatisticsRepository()->Provide();
    // Writes under another game, which must not push out the classic value already there.
    Run(statistics->AddOrUpdateUserGameStatistics(
        userId, {UserGameStatisticsItem(userId, "summary", GamePropertyValue("levels", Int(3)))}));
    // A delete is a write as well: it sets is_deleted and copies the given statistics into the
    // archive, while the name and live statistics stay readable, as the checks below show.
    Run(profiles->DeleteRemoteUserProfile(
        UserRawData(userId, "", "", ""),
        {UserGameStatisticsItem(userId, "classic", GamePropertyValue("levels", Int(7)))}));

    auto document = ReadDocument(userId);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetValue("name", ""), "Brave Otter");
    EXPECT_EQ(document->GetValue("avatar", ""), "a2");
    EXPECT_EQ(document->GetValue("country", ""), "de");
    // The default of 0 differs from the expected 7, so a missing value can't pass for a stored
    // one.
    EXPECT_EQ(document->GetValue("game_statistics.classic.levels", std::int32_t{0}), 7);
    EXPECT_EQ(document->GetValue("game_statistics.summary.levels", std::int32_t{0}), 3);
    EXPECT_EQ(document->GetValue("game_statistics_archive.classic.levels", std::int32_t{0}), 7);
    EXPECT_TRUE(document->GetValue("is_deleted", false));
    EXPECT_TRUE(document->HasValue("created_at"));
    EXPECT_FALSE(document->HasValue("active_device_id"));
}

// Being stored under the user's key isn't enough: the id inside the document must match as well,
// otherwise the profile counts as absent and a message is logged.
TEST_F(RemoteUsersAndSyncTest, DocumentNamingNoUserOrAnotherUserIsSkipped) {
    // A document with no id at all, as a merge into a missing profile leaves it.
    auto stray = storage->CreateDocumentDraft("vesk_users", userId);
    stray->SetValue("name", "Stray");
    Run(storage->WriteDocument(stray));
    EXPECT_FALSE(ReadProfile().has_value());
    EXPECT_TRUE(log.Contains("names no user"));

    auto draft = storage->CreateDocumentDraft("vesk_users", userId);
    draft->SetValue("id", "someone-else");
    draft->SetValue("name", "Intruder");
    Run(storage->WriteDocument(draft));
    EXPECT_FALSE(ReadProfile().has_value());
    EXPECT_TRUE(log.Contains("names another user"));
}

// Covers the outcomes in turn: -1 without a local user, 0 without any write for a clean one, -1
// for a failed write, and 0 once the write succeeds.
TEST_F(RemoteUsersAndSyncTest, PushUserInfoSendsOnlyADirtyUserAndRestoresTheFlagWhenTheWriteFails) {
    auto push = domain->GetPushUserInfoUseCaseProvider()->Provide();
    EXPECT_EQ(Run(push->Execute(UserIdArgument("missing"))), -1);
    EXPECT_TRUE(log.Contains("Push user profile error: Local user is empty!;"));

    AddUser(userId, "Clean", false);
    EXPECT_EQ(Run(push->Execute(UserIdArgument(userId))), 0);
    // Shows that the 0 above meant nothing to send: no document was created.
    EXPECT_EQ(ReadDocument(userId), nullptr);

    // The setter marks the row dirty by itself, which is what gives the next push something to do.
    usersRepository->SetLocalUserName(userId, "Renamed");
    Platform::Network::Reachability::SetReachable(false);
    EXPECT_EQ(Run(push->Execute(UserIdArgument(userId))), -1);
    // The flag has to survive the failure, or the new name would never be sent by a later push.
    EXPECT_TRUE(usersRepository->GetLocalUser(userId)->IsDirty());

    Platform::Network::Reachability::SetReachable(true);
    EXPECT_EQ(Run(push->Execute(UserIdArgument(userId))), 0);
    EXPECT_FALSE(usersRepository->GetLocalUser(userId)->IsDirty());
    EXPECT_EQ(ReadDocument(userId)->GetValue("name", ""), "Renamed");
}

TEST_F(RemoteUsersAndSyncTest, PushStatisticsSendsAuthenticDirtyRowsAndClearsEveryFlag) {
    AddUser(userId);
    auto push = domain->GetPushClientGameStatisticsUseCaseProvider()->Provide();
    // Dirty, but with a token that doesn't match, so the row isn't fit to be sent. On its own it
    // counts as nothing to push, and its flag stays.
    statisticsRepository->AddOrUpdateLocalUserGameStatistics(
        {Row(userId, "classic", "best", PropertyValue(GamePropertyType::Double, 1.0), true, false)});
    EXPECT_EQ(Run(push->Execute(UserIdArgument(userId))), 0);
    EXPECT_TRUE(log.Contains("Nothing to push: all users statistics are clean!"));
    EXPECT_TRUE(FindRow(userId, "best")->IsDirty());

    // With one authentic row to send, the push goes through, and its success clears the flags of
    // all the user's rows, including the one it left out.
    statisticsRepository->AddOrUpdateLocalUserGameStatistics(
        {Row(userId, "classic", "levels", Int(4), true)});
    EXPECT_EQ(Run(push->Execute(UserIdArgument(userId))), 0);
    EXPECT_FALSE(FindRow(userId, "levels")->IsDirty());
    EXPECT_FALSE(FindRow(userId, "best")->IsDirty());
    auto document = ReadDocument(userId);
    EXPECT_EQ(document->GetValue("game_statistics.classic.levels", std::int32_t{0}), 4);
    // The row lost its flag without being sent; the document shows only levels.
    EXPECT_FALSE(document->HasValue("game_statistics.classic.best"));
}

TEST_F(RemoteUsersAndSyncTest, PushStatisticsMarksTheSentRowsAgainWhenTheWriteFails) {
    AddUser(userId);
    statisticsRepository->AddOrUpdateLocalUserGameStatistics(
        {Row(userId, "classic", "levels", Int(4), true)});
    Platform::Network::Reachability::SetReachable(false);
    auto push = domain->GetPushClientGameStatisticsUseCaseProvider()->Provide();
    EXPECT_EQ(Run(push->Execute(UserIdArgument(userId))), -1);
    EXPECT_TRUE(log.Contains("Push users statistics error:"));
    auto row = FindRow(userId, "levels");
    EXPECT_TRUE(row->IsDirty());
    // Changing the flag leaves value and token matching, so a later push can still accept the row.
    EXPECT_TRUE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(*row));
}

// While the write of a push is held back by the client, what it sent stays dirty; a field or
// value changed meanwhile keeps its flag once the cloud has answered, and goes with the next push.
TEST_F(RemoteUsersAndSyncTest, AUserOrStatisticChangedWhileItsWriteWasOnItsWayStaysDirtyUntilItsNewerValueGoes) {
    AddUser(userId, "First", true);
    statisticsRepository->AddOrUpdateLocalUserGameStatistics({Row(userId, "classic", "levels", Int(4), true)});
    auto infoPush = domain->GetPushUserInfoUseCaseProvider()->Provide();
    auto statisticsPush = domain->GetPushClientGameStatisticsUseCaseProvider()->Provide();
    // Holds the steps as functions, so one sequence serves both kinds of push. The lambdas capture
    // the test's locals by reference and must not be kept beyond it.
    struct Case {
        const char* name;
        std::function<Platform::Async::Task<std::int32_t>()> push;
        std::function<void()> change;
        std::function<bool()> dirty;
        std::function<std::string()> cloud;
    };
    const std::vector<Case> cases = {
        {"the user's fields", [&] { return infoPush->Execute(UserIdArgument(userId)); },
         [&] { usersRepository->SetLocalUserName(userId, "Second"); },
         [&] { return usersRepository->GetLocalUser(userId)->IsDirty(); },
         [&] { return ReadDocument(userId)->GetValue("name", ""); }},
        {"a statistic",
         [&] { return statisticsPush->Execute(UserIdArgument(userId)); },
         [&] { statisticsRepository->AddOrUpdateLocalUserGameStatistics({Row(userId, "classic", "levels", Int(9), true)}); },
         [&] { return FindRow(userId, "levels")->IsDirty(); },
         [&] { return std::to_string(ReadDocument(userId)->GetValue("game_statistics.classic.levels", std::int32_t{0})); }},
    };
    // Lined up with the cases by index: first the value on its way, then the one that replaces it
    // locally. The statistic is compared as text so that both cases share a type.
    const std::vector<std::pair<std::string, std::string>> sent = {{"First", "Second"}, {"4", "9"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        // Must come before the push starts, or the write could get through before the local change
        // is made.
        app->HoldWrites();
        auto push = c.push();
        // Runs frames until the write reaches the client and is held there. The limit turns a push
        // that never writes into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 10000 && app->View()->HeldCount() == 0; ++frame) {
            app->WaitUntilIdle();
            Frame(0);
        }
        ASSERT_EQ(app->View()->HeldCount(), 1u) << "the write is on its way";
        EXPECT_TRUE(c.dirty()) << "dirty until the cloud answers";
        // The change falls between sending and answer, the moment at which clearing the flag
        // blindly would lose it.
        c.change();
        app->ReleaseWrites();
        EXPECT_EQ(Run(push), 0);
        EXPECT_EQ(c.cloud(), sent[i].first);
        // For the statistic, 4 was sent while the row now holds 9. The cloud's answer confirms
        // only the 4, so the flag has to stay for the 9.
        EXPECT_TRUE(c.dirty()) << "its newer value was not what was sent";
        // Nothing changes during this second push, so what was sent equals what is stored and the
        // flag can be cleared.
        EXPECT_EQ(Run(c.push()), 0);
        EXPECT_EQ(c.cloud(), sent[i].second);
        EXPECT_FALSE(c.dirty());
    }
}

TEST_F(RemoteUsersAndSyncTest, PullStoresCleanRowsButKeepsLocalChangesNotPushedYet) {
    auto pull = domain->GetPullUserGameProfileUseCaseProvider()->Provide();
    // A missing cloud document isn't a failure: the pull returns 0 and writes nothing.
    EXPECT_EQ(Run(pull->Execute(VK::Domain::Users::PullUserGameProfileUseCaseArgs(userId, true))), 0);
    EXPECT_EQ(Count("USERS"), 0);  // no cloud document: nothing changes
    Run(profiles->CreateRemoteUserProfile(
        UserRawData(userId, "Cloud Name", "a1", "de"),
        {UserGameStatisticsItem(userId, "classic", GamePropertyValue("levels", Int(7))),
         UserGameStatisticsItem(userId, "classic",
                                GamePropertyValue("best", PropertyValue(GamePropertyType::Double, 2.5)))}));
    // The user is clean, so the cloud may replace its name. The best row is dirty with 1.0 and has
    // to win over the cloud's 2.5, which shows that the choice is made for each row and not for
    // the whole profile.
    AddUser(userId, "Local", false);
    statisticsRepository->AddOrUpdateLocalUserGameStatistics(
        {Row(userId, "classic", "best", PropertyValue(GamePropertyType::Double, 1.0), true)});

    EXPECT_EQ(Run(pull->Execute(VK::Domain::Users::PullUserGameProfileUseCaseArgs(userId, true))), 0);
    EXPECT_EQ(usersRepository->GetLocalUser(userId)->User().Name(), "Cloud Name");
    auto levels = FindRow(userId, "levels");
    ASSERT_TRUE(levels.has_value());
    EXPECT_FALSE(levels->IsDirty());
    // A pulled row is signed when it is stored, otherwise later authenticity checks would reject
    // it.
    EXPECT_TRUE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(*levels));
    EXPECT_EQ(FindRow(userId, "best")->StatisticsItem().GamePropertyValue().PropertyValue(),
              PropertyValue(GamePropertyType::Double, 1.0));
}

TEST_F(RemoteUsersAndSyncTest, SaveRefusesDirtyOrOwnerlessProfilesAndStoresEmptyTokensWithoutEncryption) {
    using VK::Data::Users::Remote::RemoteUser;
    using VK::Data::Users::Remote::RemoteUserGameStatisticsItem;
    using VK::Data::Users::Remote::RemoteUserProfile;
    auto save = domain->GetSaveRemoteUserGameProfileUseCaseProvider()->Provide();
    std::vector<RemoteUserGameStatisticsItem> items{RemoteUserGameStatisticsItem(
        UserGameStatisticsItem(userId, "classic", GamePropertyValue("levels", Int(3))), false)};
    VK::Core::Entities::User user(userId, "N", "a", "c", 1, 2);

    // The last argument of RemoteUser is its dirty flag. Dirty marks data the cloud didn't supply,
    // so saving it would overwrite local rows with gaps.
    EXPECT_EQ(save->Execute({RemoteUserProfile(RemoteUser(user, "", 3, true), items), true}), -1);
    EXPECT_TRUE(log.Contains("Can't save remote user data: data is dirty!"));
    // Clean this time, but with an empty user id, so there is no owner to store the rows under.
    EXPECT_EQ(save->Execute(
                  {RemoteUserProfile(
                       RemoteUser(VK::Core::Entities::User("", "N", "a", "c", 1, 2), "", 3, false), items),
                   true}),
              -1);
    // Both refusals come before any write.
    EXPECT_EQ(Count("USERS"), 0);

    // With the final argument false the rows are stored with empty tokens. The save succeeds, yet
    // the statistic then fails its authenticity check.
    EXPECT_EQ(save->Execute({RemoteUserProfile(RemoteUser(user, "", 3, false), items), false}), 0);
    auto row = FindRow(userId, "levels");
    EXPECT_EQ(row->Token(), "");
    EXPECT_FALSE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(*row));
    EXPECT_FALSE(usersRepository->GetLocalUser(userId)->IsDirty());
}

TEST_F(RemoteUsersAndSyncTest, ApplyCombinesEachChangeWithTheStoredValue) {
    AddUser(userId);
    statisticsRepository->AddOrUpdateLocalUserGameStatistics(
        {Row(userId, "classic", "levels", Int(10), false),
         Row(userId, "classic", "best", PropertyValue(GamePropertyType::Double, 5.0), false, false)});
    auto apply = domain->GetApplyClientGameStatisticsUseCaseProvider()->Provide();
    // The list names levels twice, and both changes count: 10 + 1 + 2 = 12. The last three entries
    // can't be applied, each for a reason of its own.
    auto result =
        apply->Execute({userId,
                        "classic",
                        {GamePropertyValue("levels", Int(1)), GamePropertyValue("levels", Int(2)),
                         GamePropertyValue("best", PropertyValue(GamePropertyType::Double, 3.0)),
                         GamePropertyValue("seen", PropertyValue(GamePropertyType::Long, std::int64_t{1})),
                         GamePropertyValue("nick", PropertyValue(GamePropertyType::String, "x")),
                         GamePropertyValue("unknown", Int(1))}});
    // Skipped properties are only logged; they neither fail the call nor stop the others from
    // being applied.
    EXPECT_EQ(result, 0);
    auto levels = FindRow(userId, "levels");
    EXPECT_EQ(levels->StatisticsItem().GamePropertyValue().PropertyValue(), Int(12));
    EXPECT_TRUE(levels->IsDirty());
    EXPECT_TRUE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(*levels));
    // The forged row starts again from zero, and zero counts as no minimum yet.
    auto best = FindRow(userId, "best");
    EXPECT_EQ(best->StatisticsItem().GamePropertyValue().PropertyValue(),
              PropertyValue(GamePropertyType::Double, 3.0));
    EXPECT_TRUE(LocalUserGameStatisticsItemAuthenticator().IsAuthentic(*best));
    EXPECT_TRUE(log.Contains("Edit statistics: property seen ignored."));
    EXPECT_TRUE(log.Contains("Edit statistics: user has no property for nick!"));
    EXPECT_TRUE(log.Contains("Edit statistics: property unknown is not exists!"));
    // This message is the real evidence for the forged row: the minimum of the stored 5.0 and 3.0
    // would have been 3.0 as well, so the value alone can't show that the 5.0 was dropped.
    EXPECT_TRUE(log.Contains("is not authentic!"));
}

TEST_F(RemoteUsersAndSyncTest, DeleteOfAMissingLocalProfileFailsAndADeleteChangesNoLocalRow) {
    auto remove = domain->GetDeleteRemoteClientGameProfileUseCaseProvider()->Provide();
    // Execute stands outside the EXPECT_THROW, so the failure has to come through the task when it
    // is run. Unlike a push, a delete without a local profile throws instead of returning -1.
    auto task = remove->Execute(UserIdArgument(userId));
    EXPECT_THROW(Run(task), Platform::InvalidOperationException);

    AddUser(userId, "N", true);
    statisticsRepository->AddOrUpdateLocalUserGameStatistics(
        {Row(userId, "classic", "levels", Int(4), true)});
    EXPECT_EQ(Run(remove->Execute(UserIdArgument(userId))), 0);
    // Archiving in the cloud doesn't count as a push, so both flags stay set.
    EXPECT_TRUE(usersRepository->GetLocalUser(userId)->IsDirty());
    EXPECT_TRUE(FindRow(userId, "levels")->IsDirty());
    // The use case takes the statistics from the local rows; the 4 stored above is what ends up in
    // the archive.
    EXPECT_EQ(ReadDocument(userId)->GetValue("game_statistics_archive.classic.levels", std::int32_t{0}), 4);
}

// Compares the addresses of what the providers return, which tells a shared service from one built
// on each request.
TEST_F(RemoteUsersAndSyncTest, ServicesAreMadeOnceAndKeepTheirUseCases) {
    VK::Features::Users::DI::UsersFeatureModule usersModule(databaseCoreModule, clientModule, localGames,
                                                            localUsers, remoteUsers, domain);
    auto first = usersModule.GetUsersServiceProvider()->Provide();
    auto second = usersModule.GetUsersServiceProvider()->Provide();
    EXPECT_EQ(first, second);
    // A cast to a reference throws if the type is wrong, so this also checks which class the
    // provider returns.
    auto& service = dynamic_cast<VK::Features::Users::UsersService&>(*first);
    EXPECT_NE(service.PullUserGameProfileUseCase(), nullptr);
    EXPECT_EQ(service.PullUserGameProfileUseCase(),
              dynamic_cast<VK::Features::Users::UsersService&>(*second).PullUserGameProfileUseCase());

    VK::Features::Games::DI::GamesFeatureModule gamesModule(clientModule, localGames, domain);
    auto games = gamesModule.GetGameServiceProvider()->Provide();
    EXPECT_EQ(games, gamesModule.GetGameServiceProvider()->Provide());
    EXPECT_NE(dynamic_cast<VK::Features::Games::GamesService&>(*games).PushUserGameStatisticsUseCase(),
              nullptr);
    // Use cases are made per request.
    EXPECT_NE(domain->GetPushUserInfoUseCaseProvider()->Provide(),
              domain->GetPushUserInfoUseCaseProvider()->Provide());
    EXPECT_NE(domain->GetPushClientWalletsUseCaseProvider()->Provide(),
              domain->GetPushClientWalletsUseCaseProvider()->Provide());
}

}  // namespace
}  // namespace UsersaTests
