/*
 * Drives season registration end to end: a call to Register pulls the season, writes the player's
 * rows on the device and sends the join to the cloud, and the tests then compare both sides.
 * Settle lets the outstanding cloud work finish, so checks placed before it see the local result
 * and checks after it also see what the cloud holds. IS_DIRTY marks rows the cloud has not
 * confirmed, which is how the tests tell a finished join from a failed one. The refusal cases
 * check the exception text and then that no player rows were left behind.
 */
#include <gtest/gtest.h>

#include "Platform/Cloud/CloudApp.h"
#include "Tests/Vesk/Tournaments/Play/PlayFixture.h"

using namespace PlayTests;
using Entities::TournamentPlayerResultState;
using Entities::TournamentSeasonState;

namespace {

class RegistrationTest : public PlayFixture {};

TEST_F(RegistrationTest, ANewPlayerGetsZeroStatisticsAPendingResultAndACloudProfileJoinedByTheServer) {
    // "s2" runs in the cloud only: it is pulled before anything refers to it.
    auto profile = Register("s2");
    // The clock is read after the call, so the equalities below hold only while registration
    // itself leaves Now() unchanged.
    const auto joinedAt = Now();
    EXPECT_EQ(profile.UserId(), userId);
    EXPECT_EQ(profile.TournamentPlayer().JoinedAt(), joinedAt);
    // A fatal check, because the loop below would pass without testing anything on an empty list.
    ASSERT_EQ(profile.UserGameStatistics().size(), 2u) << "one row per game and non-ignored property";
    for (const auto& row : profile.UserGameStatistics())
        EXPECT_TRUE(row.GamePropertyValue().PropertyValue().IsZero()) << row.GamePropertyValue().GamePropertyId();
    auto season = Seasons()->GetTournamentSeason("s2");
    ASSERT_TRUE(season);
    EXPECT_EQ(season->State(), TournamentSeasonState::Running);
    auto result = Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, "s2");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Result().State(), TournamentPlayerResultState::Pending);
    EXPECT_EQ(result->Result().CreatedAt(), joinedAt);
    // The row must carry a token matching its content, otherwise later reads on the device could
    // not accept it as genuine.
    EXPECT_TRUE(Local::LocalTournamentPlayerResultAuthenticator().IsAuthentic(*result));

    // The join's flag is cleared once the cloud has it, however soon that is.
    Settle();
    EXPECT_EQ(CloudJoinedAt("s2"), joinedAt);
    EXPECT_FALSE(log.Contains("Both Player profile"));
    for (const char* table : {"TOURNAMENTS_PLAYERS", "TOURNAMENTS_PLAYERS_RESULTS", "TOURNAMENTS_PLAYERS_GAMES_STATISTICS"})
        EXPECT_EQ(Count(std::string("SELECT COUNT(*) AS V FROM ") + table + " WHERE IS_DIRTY = 1;"), 0) << table;
    // Registering again writes nothing and answers the stored profile.
    const auto players = Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS;");
    // Moves the clock on, so that a join time written again by the second call would differ from
    // joinedAt.
    Wait(50);
    EXPECT_EQ(Register("s2").TournamentPlayer().JoinedAt(), joinedAt);
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS;"), players);
}

TEST_F(RegistrationTest, AReturningPlayerOnANewDeviceKeepsTheJoinTimeAndTheResultState) {
    Register("s2");
    Settle();
    // Taken before the long wait below; every later check on the second device compares with this
    // first join.
    const auto joinedAt = Now();
    ASSERT_EQ(CloudJoinedAt("s2"), joinedAt);
    // The season's result moved on in the cloud since.
    std::vector<Entities::TournamentPlayerResult> confirmed{
        Entities::TournamentPlayerResult(userId, Config::TournamentId, "s2", TournamentPlayerResultState::Confirmed, 0, 0)};
    // The entity is built with zeros at the end, yet CreatedAt is expected to equal joinedAt
    // further down, so a zero creation time must not reach the new device.
    Run(remote->results->CreateOrUpdateRemoteTournamentPlayerResults({confirmed, false}));

    // Puts distance between Now() and joinedAt. Without it a join time freshly taken on the second
    // device could pass for the original one.
    Wait(5000);
    // The same user continues on the second device. Seasons() and Results() answer for that device
    // from here on, and the next assertion proves it by finding no "s2".
    ASSERT_EQ(StartPlaying(second, userId), userId);
    ASSERT_FALSE(Seasons()->Contains("s2")) << "the new device has not seen the season";
    auto profile = Register("s2");
    EXPECT_EQ(profile.TournamentPlayer().JoinedAt(), joinedAt);
    auto result = Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, "s2");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Result().State(), TournamentPlayerResultState::Confirmed);
    EXPECT_EQ(result->Result().CreatedAt(), joinedAt);
    Settle();
    EXPECT_EQ(CloudJoinedAt("s2"), joinedAt) << "the cloud was not told the player is new";
}

TEST_F(RegistrationTest, ASeasonNotRunningAfterItsPullRefusesTheRegistrationAndWritesNoRows) {
    try {
        // Must throw. ADD_FAILURE only records a failure, so it reports a registration that
        // wrongly succeeded without ending up in the handler.
        Register("s3");
        ADD_FAILURE() << "registered in an announced season";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "no active tournament season with id s3!");
    }
    // The pulled season stays stored although the registration is refused; only the three player
    // tables have to remain empty.
    EXPECT_EQ(Seasons()->GetTournamentSeason("s3")->State(), TournamentSeasonState::Announced);
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS;"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS_RESULTS;"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS_GAMES_STATISTICS;"), 0);
}

TEST_F(RegistrationTest, FailingPullsAreWarningsAndRegistrationGoesOnOnLocalData) {
    auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
    // Both kinds of read fail, single documents and queries, so whatever the registration tries to
    // pull is refused and "s1" has to come from the device's own data.
    cloud->InjectFailure(Platform::Cloud::CloudOperation::GetDocument, Platform::Cloud::CloudErrorCode::Unavailable, 10);
    cloud->InjectFailure(Platform::Cloud::CloudOperation::RunQuery, Platform::Cloud::CloudErrorCode::Unavailable, 10);
    auto profile = Register("s1");
    // Drops the failures not used up, so that Settle below works against a cloud that answers
    // again.
    cloud->ClearInjectedFailures();
    EXPECT_EQ(profile.TournamentPlayer().TournamentSeasonId(), "s1");
    EXPECT_GE(log.Count(Platform::LogLevel::Warning), 1u);
    Settle();
}

TEST_F(RegistrationTest, AFailedOrTimedOutCloudCreationLeavesTheRowsDirtyForTheNextPush) {
    auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
    // Expects one player row, one result row and two statistics rows to be dirty. The season
    // filter matters in the second block, where the rows of "s1" from the first block are still in
    // the same tables.
    const auto expectDirty = [&](const std::string& seasonId, const char* when) {
        const auto dirty = [&](const std::string& table) {
            return Count("SELECT COUNT(*) AS V FROM " + table + " WHERE IS_DIRTY = 1 AND TOURNAMENT_SEASON_ID = '" +
                         seasonId + "';");
        };
        EXPECT_EQ(dirty("TOURNAMENTS_PLAYERS"), 1) << when;
        EXPECT_EQ(dirty("TOURNAMENTS_PLAYERS_RESULTS"), 1) << when;
        EXPECT_EQ(dirty("TOURNAMENTS_PLAYERS_GAMES_STATISTICS"), 2) << when;
    };
    {
        SCOPED_TRACE("the cloud refuses the write");
        // Just one commit is refused, and the rows must still be dirty after Settle: the failed
        // creation is not repeated on its own within that time.
        cloud->InjectFailure(Platform::Cloud::CloudOperation::CommitTransaction, Platform::Cloud::CloudErrorCode::Unavailable,
                             1);
        Register("s1");
        Settle();
        EXPECT_TRUE(log.Contains("injected failure of CommitTransaction"));
        expectDirty("s1", "after the refusal");
    }
    {
        SCOPED_TRACE("the write outlasts its time limit, and the server takes it later");
        cloud->HoldWrites();
        Register("s2");
        Settle();  // the transaction's read is answered and its commit sent, then held
        // Makes sure a write is really being held; otherwise the time-out below would have nothing
        // to act on.
        ASSERT_GE(cloud->PendingOperations(), 1u);
        // One step past the limit, so the held write counts as timed out while the server has not
        // applied it yet.
        Frame(VK::Core::Cloud::CloudContext::WriteTimeout + 1);
        Settle();
        EXPECT_TRUE(log.Contains("The operation has timed out"));
        expectDirty("s2", "after the time-out");
        cloud->ReleaseWrites();
        Settle();
        EXPECT_EQ(CloudJoinedAt("s2"), Now()) << "the held write reached the server";
        // The late success does not clear the flags, since the operation had already ended as
        // timed out. The next push therefore sends these rows once more.
        expectDirty("s2", "after the late write");
    }
}

TEST_F(RegistrationTest, AUserWithoutAUserRowIsRefusedOnceTheDatabaseRefusesItsRows) {
    // Register takes the player from this fixture member, and no user row exists for "nobody".
    userId = "nobody";
    try {
        Register("s1");
        ADD_FAILURE() << "registered";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Unexpected behavior exception!");
    }
    // Lets any queued work run first, so that a late write of rows would show up in the counts.
    Settle();
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS;"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS_RESULTS;"), 0);
}

}  // namespace
