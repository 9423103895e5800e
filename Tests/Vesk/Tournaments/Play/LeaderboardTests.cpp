/*
 * Checks who a tournament leaderboard lists, in what order and at which positions, by running the
 * leaderboard use case over a real device database. SetUp registers the viewer first, because the
 * other players' join times are set relative to the viewer's. The ranking tests then seed rows
 * with AddPlayer and read the board back through Leaderboard. The last test goes through the cloud
 * instead: a second device registers and pushes a score, and the first device asks for the same
 * board from the remote source.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/Tournaments/Play/PlayFixture.h"

using namespace PlayTests;
using Entities::GamePropertyType;
using Entities::GamePropertyUpdateMethod;
using Properties::PropertyValue;

namespace {

// Players of the device's running season "s1", whose group offset is an hour.
class LeaderboardTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        viewerJoinedAt = Register("s1").TournamentPlayer().JoinedAt();
        // Registration leaves cloud work running in the background. It has to end before a test
        // seeds its own rows, or a late pull could land on top of them.
        Settle();
    }

    // Writes a player straight into the local tables, with no registration and no cloud. A score
    // or time left out adds no row for that property, so a test fills just the board it reads.
    void AddPlayer(const std::string& id, std::int64_t joinedAt, std::optional<std::int64_t> score,
                   std::optional<double> time = std::nullopt) {
        // The viewer already has a player row from SetUp, so for that id the statistics alone are
        // written.
        if (id != userId) {
            Config::AddUser(*database, id, "Player " + id);
            local->GetLocalTournamentsPlayersRepositoryProvider()->Provide()->AddOrIgnoreLocalTournamentPlayer(
                Local::RawLocalTournamentPlayer(id, Config::TournamentId, "s1", joinedAt, false));
        }
        std::vector<Local::LocalTournamentPlayerGameStatisticsItem> rows;
        // The rows get an empty token and are not dirty: nothing waits for a push, and the local
        // board has to list them all the same.
        auto add = [&](const char* property, PropertyValue value) {
            rows.emplace_back(Entities::TournamentPlayerGameStatisticsItem(
                                  Entities::UserGameStatisticsItem(id, Config::GameId, {property, std::move(value)}),
                                  Config::TournamentId, "s1"),
                              "", false);
        };
        if (score)
            add(Config::ScoreProperty, PropertyValue(GamePropertyType::Long, *score));
        if (time)
            add(Config::TimeProperty, PropertyValue(GamePropertyType::Double, *time));
        Statistics()->AddOrUpdate(rows);
    }

    // Asks for the "s1" board as the current userId sees it. The method sets the direction: Max
    // ranks the greatest value first, Min the smallest.
    std::vector<Entities::TournamentLeaderboardPlayer> Leaderboard(const char* propertyId, GamePropertyType type,
                                                                   GamePropertyUpdateMethod method) {
        Domain::GetTournamentLeaderboardPlayersUseCaseArgs args{
            VK::Data::Tournaments::TournamentLeaderboardSettings(userId, Config::TournamentId, "s1", Config::GameId,
                                                                 propertyId),
            Entities::GameProperty(propertyId, type, method), Entities::DataSource::Local};
        return Run(domain->GetGetTournamentLeaderboardPlayersUseCaseProvider()->Provide()->Execute(args));
    }
    static std::vector<std::pair<std::string, std::int32_t>> Ranks(
        const std::vector<Entities::TournamentLeaderboardPlayer>& players) {
        std::vector<std::pair<std::string, std::int32_t>> ranks;
        for (const auto& p : players)
            ranks.emplace_back(p.TournamentPlayer().Player().UserId(), p.Position());
        return ranks;
    }

    std::int64_t viewerJoinedAt = 0;
};

// With the viewer joining at T, "early" joined at T-4000, more than the 3600 seconds of the group
// offset, so its 50 is left out although it would lead. "b" and the viewer both have 7; the viewer
// comes first even though "b" joined 10 seconds sooner, and equal values still get separate
// positions, 2 and 3.
TEST_F(LeaderboardTest, TheViewersGroupIsRankedByValueWithTheViewerFirstAmongEqualValues) {
    AddPlayer("a", viewerJoinedAt - 100, 10);
    AddPlayer("b", viewerJoinedAt - 10, 7);
    AddPlayer(userId, viewerJoinedAt, 7);
    AddPlayer("c", viewerJoinedAt + 20, 3);
    AddPlayer("early", viewerJoinedAt - 4000, 50);  // joined before the group's hour
    auto players = Leaderboard(Config::ScoreProperty, GamePropertyType::Long, GamePropertyUpdateMethod::Max);
    using Rank = std::pair<std::string, std::int32_t>;
    EXPECT_EQ(Ranks(players), (std::vector<Rank>{{"a", 1}, {userId, 2}, {"b", 3}, {"c", 4}}));
    ASSERT_EQ(players.size(), 4u);
    EXPECT_EQ(players[0].Score().PropertyValue(), PropertyValue(GamePropertyType::Long, std::int64_t{10}));
    EXPECT_EQ(players[0].TournamentPlayer().Player().Name(), "Player a");
}

TEST_F(LeaderboardTest, AViewerOutsideTheBestRowsIsAppendedAtItsPlaceAndAscendingPutsTheSmallestFirst) {
    // The time board has ten places; eleven players do better than the viewer.
    for (int i = 1; i <= 11; ++i)
        AddPlayer("p" + std::to_string(i), viewerJoinedAt, std::nullopt, 20.0 - i);
    AddPlayer(userId, viewerJoinedAt, std::nullopt, 30.0);
    auto players = Leaderboard(Config::TimeProperty, GamePropertyType::Double, GamePropertyUpdateMethod::Min);
    ASSERT_EQ(players.size(), 11u);
    EXPECT_EQ(players.front().TournamentPlayer().Player().UserId(), "p11");
    EXPECT_EQ(players.front().Position(), 1);
    EXPECT_EQ(players.back().TournamentPlayer().Player().UserId(), userId);
    EXPECT_EQ(players.back().Position(), 11);
}

// The exception has to come out through Run with exactly this text; ADD_FAILURE is reached when
// the call answers instead of throwing.
TEST_F(LeaderboardTest, ALeaderboardThatIsNotConfiguredFailsBeforeAnyCloudAccess) {
    try {
        Leaderboard("moves", GamePropertyType::Integer, GamePropertyUpdateMethod::Sum);
        ADD_FAILURE() << "answered";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "There are no tournament leaderboard with tournament_id 't1' and game_id 'summary' and "
                               "game_property_id 'moves'");
    }
}

TEST_F(LeaderboardTest, ARemoteViewPullsTheSeasonAndTheGroupsCloudProfilesWithTokensForTheClientUserOnly) {
    // Another player registers in "s2" on a device of their own and sends a score.
    const auto me = userId;
    // The fixture's helpers act for userId, so it has to change along with the device; the first
    // player's id is kept in "me" for the return.
    userId = StartPlaying(second);
    const auto other = userId;
    Register("s2");
    Settle();
    domain->GetApplyTournamentGameStatisticsUseCaseProvider()->Provide()->Execute(
        {other, Config::TournamentId, "s2", Config::GameId,
         {{Config::ScoreProperty, PropertyValue(GamePropertyType::Long, std::int64_t{42})}}});
    // Without this push the 42 would stay on the second device, and the first could not find it in
    // the cloud.
    ASSERT_TRUE(Run(domain->GetPushTournamentSeasonStatisticsUseCaseProvider()->Provide()->Execute(
        {other, Config::TournamentId, "s2"})));

    // The first device has never seen "s2"; its viewer is not registered there.
    userId = StartPlaying(first, me);
    ASSERT_FALSE(Seasons()->Contains("s2"));
    // Built by hand because the Leaderboard helper is fixed to "s1" and to local data.
    Domain::GetTournamentLeaderboardPlayersUseCaseArgs args{
        VK::Data::Tournaments::TournamentLeaderboardSettings(me, Config::TournamentId, "s2", Config::GameId,
                                                             Config::ScoreProperty),
        Entities::GameProperty(Config::ScoreProperty, GamePropertyType::Long, GamePropertyUpdateMethod::Max),
        Entities::DataSource::Remote};
    auto players = Run(domain->GetGetTournamentLeaderboardPlayersUseCaseProvider()->Provide()->Execute(args));
    // A viewer who is not registered in the season gets no row of their own, so the other player
    // stands alone at position 1.
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].TournamentPlayer().Player().UserId(), other);
    EXPECT_EQ(players[0].Score().PropertyValue(), PropertyValue(GamePropertyType::Long, std::int64_t{42}));
    EXPECT_EQ(players[0].Position(), 1);
    EXPECT_TRUE(Seasons()->Contains("s2"));
    auto stored = Statistic("s2", Config::ScoreProperty, other);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->Token().empty()) << "another player's rows are never pushed from here";
}

}  // namespace
