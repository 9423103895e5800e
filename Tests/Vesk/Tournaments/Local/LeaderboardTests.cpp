/*
 * Checks how the local tournaments module ranks the players of one season and how it finds
 * leaderboard definitions. The ranking tests store a user, a season membership and a score row
 * through Player, then read the ranking back as a list of user ids or look up one player's own
 * row. The join time decides who belongs to the group, while the own-row lookup is given no group
 * time. The last test reads definitions it does not write itself, then damages one in the database
 * to see the lookup fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Tests/Vesk/Tournaments/Local/LocalTournamentsTest.h"

namespace LocalTournamentsTests {
namespace {

class LeaderboardTest : public LocalTournamentsTest {
protected:
    // The earliest join time that still counts for the group. It lies 100 before Now, so a player
    // added with the default join time is inside it.
    static constexpr std::int64_t GroupTime = Now - 100;

    // A player of the season who joined at `joinedAt` with a score.
    void Player(const std::string& userId, std::int64_t score, std::int64_t joinedAt = Now) {
        // The order matters: the membership row needs a stored user, and the score belongs to that
        // membership. Join fails the test if its row was refused.
        AddUser(userId, "Name of " + userId);
        Join(userId, joinedAt);
        Statistics()->AddOrUpdate({Score(userId, score)});
    }
    // Names the player and the leaderboard to read. Only the user and the property vary;
    // tournament, season and game are the configured ones.
    Korvashane::Vesk::Data::Tournaments::TournamentLeaderboardSettings Settings(
        const std::string& userId, const std::string& propertyId = Config::ScoreProperty) {
        return {userId, Config::TournamentId, Config::SeasonId, Config::GameId, propertyId};
    }
    // The user ids of the group's rows, in the order given.
    std::vector<std::string> Group(Entities::SortingOrder order, std::int32_t limit,
                                   const std::string& propertyId = Config::ScoreProperty) {
        // The user id "anyone" is never added by these tests, so the listing must work without a
        // row for the asking player. The limit and GroupTime go to the repository, and nothing is
        // filtered or sorted afterwards here.
        Korvashane::Vesk::Data::Tournaments::TournamentLeaderboardResultSettings settings(
            Settings("anyone", propertyId), Entities::GameProperty(propertyId, GamePropertyType::Long, {}),
            order, limit, GroupTime);
        std::vector<std::string> ids;
        for (const auto& row : LeaderboardRows()->GetLocalTournamentPlayersGameStatisticsResults(settings))
            ids.push_back(row.UserId());
        return ids;
    }
    using Ids = std::vector<std::string>;
};

TEST_F(LeaderboardTest, TheGroupIsOrderedByStoredValueWithTiesTogether) {
    Player("nine", 9);
    Player("ten", 10);
    Player("hundred", 100);
    Player("tenToo", 10);
    // The limit of 50 is above the four stored players, so it cuts nothing off.
    auto descending = Group(Entities::SortingOrder::Desc, 50);
    ASSERT_EQ(descending.size(), 4u);
    EXPECT_EQ(descending[0], "hundred") << "100 over 10 and 9, not 9 over 100";
    // The half-open range covers positions 1 and 2, where the two scores of 10 must stand; no
    // tie-break between them is promised.
    EXPECT_THAT(Ids(descending.begin() + 1, descending.begin() + 3),
                ::testing::UnorderedElementsAre("ten", "tenToo"))
        << "equal values come next to each other, in either order";
    EXPECT_EQ(descending[3], "nine");
    EXPECT_EQ(Group(Entities::SortingOrder::Asc, 50).front(), "nine");
    EXPECT_EQ(Group(Entities::SortingOrder::Desc, 2).size(), 2u);
    // Zero is a real limit that yields no rows, unlike a negative one.
    EXPECT_TRUE(Group(Entities::SortingOrder::Desc, 0).empty());
    EXPECT_EQ(Group(Entities::SortingOrder::Desc, -1).size(), 4u) << "a negative limit lists the whole group";
}

TEST_F(LeaderboardTest, RowsCarryThePlayerCardAndTheStatisticWithItsToken) {
    Player("u1", 77, Now - 5);
    auto own = LeaderboardRows()->GetLocalTournamentPlayerGameStatisticsResult(Settings("u1"));
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->Player().Player().Name(), "Name of u1");
    EXPECT_EQ(own->Player().JoinedAt(), Now - 5);
    EXPECT_EQ(own->GamePropertyValue().PropertyValue(),
              PropertyValue(GamePropertyType::Long, std::int64_t{77}));
    // Score marks its row dirty by default, and the flag must survive the trip through the ranking
    // query.
    EXPECT_TRUE(own->StatisticsItem().IsDirty());
    EXPECT_TRUE(
        Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(own->StatisticsItem()));
}

TEST_F(LeaderboardTest, EarlyJoinersAreOutsideTheGroupButFindTheirOwnRow) {
    // One unit before GroupTime is too early and exactly GroupTime is in time, so the boundary is
    // inclusive. The early player has the higher score, 500 against 5, and would lead the list if
    // let in.
    Player("early", 500, GroupTime - 1);
    Player("onTime", 5, GroupTime);
    AddUser("noScore");
    Join("noScore");
    // This player gets a time but no score, so the row exists under another property of the same
    // game.
    Statistics()->AddOrUpdate({Local::LocalTournamentPlayerGameStatisticsItem(
        StatisticItem("noScore", Config::TimeProperty, PropertyValue(GamePropertyType::Double, 3.0)), "",
        true)});

    EXPECT_EQ(Group(Entities::SortingOrder::Desc, 50), Ids({"onTime"}));
    EXPECT_TRUE(
        LeaderboardRows()->GetLocalTournamentPlayerGameStatisticsResult(Settings("early")).has_value());
    EXPECT_FALSE(
        LeaderboardRows()->GetLocalTournamentPlayerGameStatisticsResult(Settings("noScore")).has_value())
        << "a player without the ranked statistic has no row";
    // The same row is listed once the time property is asked for, even though its token is empty:
    // the listing does not drop rows without a token.
    EXPECT_EQ(Group(Entities::SortingOrder::Asc, 50, Config::TimeProperty), Ids({"noScore"}));
}

TEST_F(LeaderboardTest, NegativeValuesRankByTheirStoredText) {
    Player("minusFive", -5);
    Player("minusTen", -10);
    Player("three", 3);
    // In a text comparison '-' sorts before the digits, so negatives come first. Between two
    // negatives the digits decide, which puts -5 ahead of -10 although it is the larger number.
    EXPECT_EQ(Group(Entities::SortingOrder::Asc, 50), Ids({"minusFive", "minusTen", "three"}))
        << "every negative below every non-negative; among negatives the larger magnitude last";
}

TEST_F(LeaderboardTest, DefinitionsAreFoundByTournamentGameAndProperty) {
    auto score =
        Leaderboards()->GetTournamentLeaderboard(Config::TournamentId, Config::GameId, Config::ScoreProperty);
    ASSERT_TRUE(score.has_value());
    EXPECT_EQ(score->SortingOrder(), Entities::SortingOrder::Desc);
    EXPECT_EQ(score->Size(), 50);
    auto time =
        Leaderboards()->GetTournamentLeaderboard(Config::TournamentId, Config::GameId, Config::TimeProperty);
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->SortingOrder(), Entities::SortingOrder::Asc);
    EXPECT_EQ(time->Size(), 10);
    // An unknown property gives an empty optional and raises nothing.
    EXPECT_FALSE(
        Leaderboards()->GetTournamentLeaderboard(Config::TournamentId, Config::GameId, "moves").has_value());

    // The mapping of the stored order is exact about its text: 'Asc' raises an exception that
    // quotes it, and no default order is used instead.
    Tamper(
        "UPDATE TOURNAMENTS_LEADERBOARDS SET TOURNAMENT_LEADERBOARD_SORTING_ORDER_ID = 'Asc' WHERE "
        "GAME_PROPERTY_ID = "
        "'time';");
    EXPECT_EQ(Failure([&] {
                  Leaderboards()->GetTournamentLeaderboard(Config::TournamentId, Config::GameId,
                                                           Config::TimeProperty);
              }),
              "Platform::NotImplementedException: 'Asc' is not supported for mapping!");
}

}  // namespace
}  // namespace LocalTournamentsTests
