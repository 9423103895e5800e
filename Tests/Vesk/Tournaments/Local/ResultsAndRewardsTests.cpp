/*
 * Runs the local stores for tournament results and rewards against the fixture's database and pins
 * down how they write, flag and read rows. ResultsTest prepares two users and a second season, and
 * RewardsTest builds on it, adding helpers that turn stored reward rows into sorted text. The
 * tests write a batch through a store, then read it back through the same store or by plain SQL,
 * and some change rows behind the store's back first. A result row the database refuses is
 * skipped, while a refused reward row undoes its whole batch; a state or type without a mapping
 * throws and rolls back in both stores.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Tests/Vesk/Tournaments/Local/LocalTournamentsTest.h"

namespace LocalTournamentsTests {
namespace {

class ResultsTest : public LocalTournamentsTest {
protected:
    void SetUp() override {
        LocalTournamentsTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // lines below would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        AddUser("u1");
        AddUser("u2");
        ASSERT_NO_FATAL_FAILURE(
            Seasons()->AddOrIgnore({Season("s0", 0, Entities::TournamentSeasonState::Completed)}));
        // A refused season is dropped without an exception, so its presence has to be asserted
        // before the tests store rows that refer to s0.
        ASSERT_TRUE(Seasons()->Contains("s0"));
    }
};

TEST_F(ResultsTest, UpdatesKeepTheCreationTimeAndTheTokenUnlessANewOneIsGiven) {
    auto pending = Result("u1", TournamentPlayerResultState::Pending, 100, 100, true);
    Results()->AddOrUpdate({pending});
    // The sixth argument leaves this result without a token of its own. The stored row should take
    // the new state, update time and flag, but keep creation time 100 instead of 999 and the token
    // of the pending result.
    Results()->AddOrUpdate({Result("u1", TournamentPlayerResultState::Processed, 999, 200, false, false)});
    auto stored = Results()->GetLocalTournamentPlayerResult("u1", Config::TournamentId, Config::SeasonId);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Result().State(), TournamentPlayerResultState::Processed);
    EXPECT_EQ(stored->Result().CreatedAt(), 100);
    EXPECT_EQ(stored->Result().UpdatedAt(), 200);
    EXPECT_FALSE(stored->IsDirty());
    EXPECT_EQ(stored->Token(), pending.Token());
    // The kept token was made for the text "t1-s1-1", where the last 1 stands for Pending. The row
    // is now Processed, so its source text no longer matches.
    EXPECT_FALSE(Local::LocalTournamentPlayerResultAuthenticator().IsAuthentic(*stored))
        << "the state moved on";

    // This update brings a token made for Confirmed, which replaces the old one and makes state
    // and token agree again.
    Results()->AddOrUpdate({Result("u1", TournamentPlayerResultState::Confirmed, 1, 300, true)});
    EXPECT_TRUE(Local::LocalTournamentPlayerResultAuthenticator().IsAuthentic(
        *Results()->GetLocalTournamentPlayerResult("u1", Config::TournamentId, Config::SeasonId)));

    // The key is user, tournament and season, so this row collides with the confirmed one and is
    // dropped whole, its clean flag included.
    Results()->AddOrIgnore({Result("u1", TournamentPlayerResultState::Failed, 5, 5, false)});
    stored = Results()->GetLocalTournamentPlayerResult("u1", Config::TournamentId, Config::SeasonId);
    EXPECT_EQ(stored->Result().State(), TournamentPlayerResultState::Confirmed)
        << "an ignored insert changes nothing";
    EXPECT_TRUE(stored->IsDirty());
}

TEST_F(ResultsTest, ResultsAreFoundByUserAndFlagAndFlaggedOneOrAllAtATime) {
    // For u1 the current season is dirty and s0 is clean, so each flag value selects exactly one
    // row. The row of u2 is there to show that queries and flag changes stay with one user.
    Results()->AddOrIgnore({Result("u1", TournamentPlayerResultState::Pending, 1, 1, true),
                            Result("u1", TournamentPlayerResultState::Confirmed, 1, 1, false, true, "s0"),
                            Result("u2", TournamentPlayerResultState::Pending, 1, 1, true)});
    auto dirty = Results()->GetLocalTournamentPlayerResults("u1", true);
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_EQ(dirty[0].Result().TournamentSeasonId(), Config::SeasonId);
    EXPECT_EQ(Results()->GetLocalTournamentPlayerResults("u1", false).at(0).Result().TournamentSeasonId(),
              "s0");

    // With tournament and season given, SetDirty changes a single row, so the dirty count of u1
    // goes from 1 to 2. The shorter overload below clears the flag on all rows of the user.
    Results()->SetDirty("u1", Config::TournamentId, "s0", true);
    EXPECT_EQ(Results()->GetLocalTournamentPlayerResults("u1", true).size(), 2u);
    Results()->SetDirty("u1", false);
    EXPECT_TRUE(Results()->GetLocalTournamentPlayerResults("u1", true).empty());
    EXPECT_EQ(Results()->GetLocalTournamentPlayerResults("u2", true).size(), 1u)
        << "another user's rows are untouched";

    EXPECT_TRUE(Results()->Contains("u1", Config::TournamentId, "s0"));
    EXPECT_FALSE(Results()->Contains("u1", Config::TournamentId, "s9"));
    EXPECT_FALSE(
        Results()->GetLocalTournamentPlayerResult("u9", Config::TournamentId, Config::SeasonId).has_value());
}

TEST_F(ResultsTest, ARefusedResultIsSkippedAndAStateWithoutIdRollsTheBatchBack) {
    // The refused row stands first on purpose: a count of 1 proves that the batch went on to the
    // valid row after it.
    Results()->AddOrUpdate({Result("u1", TournamentPlayerResultState::Pending, 1, 1, true, true, "s9"),
                            Result("u1", TournamentPlayerResultState::Pending, 1, 1, true)});
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS_RESULTS;"), 1)
        << "the unknown season is refused";

    // Put together by hand with an empty token, because making a token needs a state that has a
    // number. The value 8 has no stored id either, so the write fails in the mapping, before the
    // database can refuse the row.
    auto outside = Local::LocalTournamentPlayerResult(
        Entities::TournamentPlayerResult("u2", Config::TournamentId, Config::SeasonId,
                                         static_cast<TournamentPlayerResultState>(8), 1, 1),
        "", true);
    EXPECT_EQ(
        InnerFailure([&] {
            Results()->AddOrUpdate({Result("u2", TournamentPlayerResultState::Pending, 1, 1, true), outside});
        }),
        "Platform::NotImplementedException: '8' is not supported for mapping!");
    EXPECT_FALSE(Results()->Contains("u2", Config::TournamentId, Config::SeasonId))
        << "the first row is rolled back";

    // The same rule holds for reading: an unknown state id throws instead of being skipped or
    // turned into a default. The remaining row of u1 is dirty, so the query below does reach it.
    Tamper("UPDATE TOURNAMENTS_PLAYERS_RESULTS SET TOURNAMENT_PLAYER_RESULT_STATE_ID = 'done';");
    EXPECT_EQ(Failure([&] { Results()->GetLocalTournamentPlayerResults("u1", true); }),
              "Platform::NotImplementedException: 'done' is not supported for mapping!");
}

// Inherits the users and season s0 because reward rows are stored for them here too, and adds a
// raw view of the rewards table that doesn't depend on the store's own reading code.
class RewardsTest : public ResultsTest {
protected:
    // "{property}:{place}:{type}:{item}:{currency}:{amount}:{dirty}" of the user's rows, sorted.
    std::vector<std::string> Rows(const std::string& userId) {
        std::vector<std::string> rows;
        VK::Core::Database::ColumnValueMapper<std::string> value("V");
        // The text starts with the season id, as in "s1:score:2:currency:null:coins:30:0". In SQL,
        // joining a NULL makes the whole text NULL, hence the IFNULL around the two optional ids.
        // Sorting by the finished text gives ElementsAre a fixed order, whatever the order of
        // insertion.
        for (auto& row : database->Fetch(
                 "SELECT TOURNAMENT_SEASON_ID || ':' || GAME_PROPERTY_ID || ':' || PLACE || ':' || "
                 "REWARD_TYPE_ID || ':' || "
                 "IFNULL(REWARD_CATALOG_ITEM_ID, 'null') || ':' || IFNULL(REWARD_CURRENCY_ID, 'null') || ':' "
                 "|| AMOUNT || "
                 "':' || IS_DIRTY AS V FROM TOURNAMENTS_PLAYERS_REWARDS WHERE USER_ID = ? ORDER BY V;",
                 value, userId))
            rows.push_back(std::move(row));
        return rows;
    }
    // Copies a reward to another place and keeps its token. That token still fits, because the
    // place is not part of the reward's source text.
    static Local::LocalPlainTournamentPlayerReward AtPlace(const Local::LocalPlainTournamentPlayerReward& row,
                                                           std::int32_t place) {
        const auto& r = row.PlainTournamentPlayerReward();
        return Local::LocalPlainTournamentPlayerReward(
            Entities::PlainTournamentPlayerReward(r.UserId(), r.TournamentId(), r.TournamentSeasonId(),
                                                  r.GameId(), r.GamePropertyId(), place, r.Reward(),
                                                  r.ReceivedAt()),
            row.Token(), row.IsDirty());
    }
};

TEST_F(RewardsTest, ReplacingAGroupLeavesExactlyTheNewRowsAndOtherGroupsAlone) {
    // Three rows share the score group at place 2 and one belongs to the time group. Rows of one
    // group may differ in item, currency or just amount.
    Rewards()->AddOrReplace(
        {Coins("u1", 10), Coins("u1", 20), Bottle("u1"), Coins("u1", 7, true, Config::TimeProperty)});
    EXPECT_EQ(Rows("u1").size(), 4u);
    // A single new row displaces all three old score rows, so the result is not a merge. The time
    // row is in another group and stays.
    Rewards()->AddOrReplace({Coins("u1", 30, false)});
    EXPECT_THAT(Rows("u1"), ::testing::ElementsAre("s1:score:2:currency:null:coins:30:0",
                                                   "s1:time:2:currency:null:coins:7:1"));

    // Same user, season and statistic as the stored row of 30 coins, but places 1 and 3, so
    // nothing is displaced and place 2 survives between them.
    Rewards()->AddOrReplace({AtPlace(Coins("u1", 1), 1), AtPlace(Coins("u1", 2), 3)});
    EXPECT_THAT(Rows("u1"), ::testing::ElementsAre(
                                "s1:score:1:currency:null:coins:1:1", "s1:score:2:currency:null:coins:30:0",
                                "s1:score:3:currency:null:coins:2:1", "s1:time:2:currency:null:coins:7:1"))
        << "each place is a group of its own";
}

// The cloud keeps one document per place; so does the store.
TEST_F(RewardsTest, ReplacingOnePlacesRewardsLeavesTheOtherPlacesOfTheSameStatistic) {
    Rewards()->AddOrReplace(
        {AtPlace(Coins("u1", 20), 2), AtPlace(Bottle("u1"), 2), AtPlace(Coins("u1", 30), 3)});
    // Both rows belong to place 3 and both must remain. The old row of 30 is removed once for the
    // group; clearing the group again for each row would leave only the 32.
    Rewards()->AddOrReplace({AtPlace(Coins("u1", 31), 3), AtPlace(Coins("u1", 32), 3)});
    EXPECT_THAT(Rows("u1"), ::testing::ElementsAre("s1:score:2:catalog_item:Bottle_02:null:1:1",
                                                   "s1:score:2:currency:null:coins:20:1",
                                                   "s1:score:3:currency:null:coins:31:1",
                                                   "s1:score:3:currency:null:coins:32:1"))
        << "place 2 keeps its rows";

    // One transaction: a refused row of place 3 leaves both places as they were.
    auto before = Rows("u1");
    // The currency "gems" is what gets this row refused. It is paired with an acceptable row for
    // place 2, whose replacement must be undone as well.
    auto refused = AtPlace(Coins("u1", 5, true, Config::ScoreProperty, Config::SeasonId, "gems"), 3);
    EXPECT_FALSE(InnerFailure([&] {
                     Rewards()->AddOrReplace({AtPlace(Coins("u1", 1), 2), refused});
                 }).empty());
    EXPECT_EQ(Rows("u1"), before);
}

TEST_F(RewardsTest, AGroupReplacedWhileOneOfItsRowsIsRefusedKeepsItsOldRows) {
    Rewards()->AddOrReplace({Coins("u1", 10), Bottle("u1")});
    auto before = Rows("u1");
    // Guards the comparisons below: if nothing had been stored, "unchanged" would hold for an
    // empty table too.
    ASSERT_EQ(before.size(), 2u);

    // The 99 coins are valid on their own but share the group with the refused row. Storing them
    // alone would lose the old 10 coins and the bottle, so the store throws and keeps the old
    // rows.
    auto failure = InnerFailure([&] {
        Rewards()->AddOrReplace(
            {Coins("u1", 99), Coins("u1", 5, true, Config::ScoreProperty, Config::SeasonId, "gems")});
    });
    EXPECT_EQ(failure,
              "Korvashane::Vesk::Data::Tournaments::Local::RewardGroupRefusedException: A tournament reward "
              "row was refused by the database; its group keeps its stored rows.");
    EXPECT_EQ(Rows("u1"), before);

    // Here the refused row is in another season and therefore in another group, yet the valid row
    // of 99 must not be stored either.
    auto unknownSeason = Coins("u1", 5, true, Config::ScoreProperty, "s9");
    EXPECT_FALSE(InnerFailure([&] { Rewards()->AddOrReplace({Coins("u1", 99), unknownSeason}); }).empty());
    EXPECT_EQ(Rows("u1"), before);

    // A type without a mapping fails before the database is asked, so the mapper's exception is
    // expected here and not RewardGroupRefusedException. The old rows stay in either case.
    auto noType = Local::LocalPlainTournamentPlayerReward(
        PlainReward("u1", Config::ScoreProperty, 2,
                    Entities::PlainReward(static_cast<RewardType>(5), std::nullopt, Config::CurrencyId, 1)),
        "", true);
    EXPECT_EQ(InnerFailure([&] { Rewards()->AddOrReplace({noType}); }),
              "Platform::NotImplementedException: '5' is not supported for mapping!");
    EXPECT_EQ(Rows("u1"), before);
}

TEST_F(RewardsTest, RowsReadBackWithTheirItemOrCurrencyAndAnEmptyIdIsStoredAsNone) {
    // The item id is present but has no characters, which differs from std::nullopt in memory. The
    // store writes NULL for it, and the token made here must still fit after reading.
    auto emptyItem =
        PlainReward("u1", Config::ScoreProperty, 2,
                    Entities::PlainReward(RewardType::Currency, std::string(), Config::CurrencyId, 40));
    Rewards()->AddOrReplace(
        {Local::LocalPlainTournamentPlayerReward(
             emptyItem, Local::LocalTournamentPlayerRewardAuthenticator().CreateToken(emptyItem), true),
         Bottle("u1")});
    EXPECT_EQ(
        Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS_REWARDS WHERE REWARD_CATALOG_ITEM_ID IS NULL;"),
        1);

    // Written rows carry only ids. The start amount of the currency and the path and class of the
    // item checked below come from the stored currency and item that those ids name.
    auto rows = Rewards()->GetAllSeasonsLocalTournamentPlayerRewards("u1", true);
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        const auto& reward = row.TournamentPlayerReward().Reward();
        EXPECT_TRUE(row.IsDirty());
        EXPECT_EQ(row.TournamentPlayerReward().ReceivedAt(), Now);
        if (reward.RewardType() == RewardType::Currency) {
            EXPECT_FALSE(reward.CatalogItem().has_value());
            ASSERT_TRUE(reward.Currency().has_value());
            EXPECT_EQ(reward.Currency()->StartAmount(), 200);
            EXPECT_EQ(reward.Amount(), 40);
            EXPECT_TRUE(Local::LocalTournamentPlayerRewardAuthenticator().IsAuthentic(row))
                << "an empty item id and no item id write the same source text";
        } else {
            ASSERT_TRUE(reward.CatalogItem().has_value());
            EXPECT_EQ(reward.CatalogItem()->Path(), "Bottles/Bottle_02");
            EXPECT_EQ(reward.CatalogItem()->Class(), "bottle");
            EXPECT_FALSE(reward.Currency().has_value());
            EXPECT_TRUE(Local::LocalTournamentPlayerRewardAuthenticator().IsAuthentic(row));
        }
    }

    // Changes item and amount while the token column stays as it was. The row can still be read,
    // without an item, but its source text is no longer the one the token was made for.
    Tamper(
        "UPDATE TOURNAMENTS_PLAYERS_REWARDS SET REWARD_CATALOG_ITEM_ID = 'Gone', AMOUNT = 2 WHERE "
        "REWARD_TYPE_ID = "
        "'catalog_item';");
    for (const auto& row : Rewards()->GetAllSeasonsLocalTournamentPlayerRewards("u1", true)) {
        if (row.TournamentPlayerReward().Reward().RewardType() != RewardType::CatalogItem)
            continue;
        EXPECT_FALSE(row.TournamentPlayerReward().Reward().CatalogItem().has_value())
            << "an id naming no stored item reads without one";
        EXPECT_FALSE(Local::LocalTournamentPlayerRewardAuthenticator().IsAuthentic(row));
    }
}

TEST_F(RewardsTest, ASeasonWithADirtyRowIsReadWholeAndOnlyForItsUser) {
    // Season s1 holds a dirty row of 1 and a clean row of 2, s0 holds a clean row of 3, and u2 has
    // one dirty row. The flag selects seasons, not rows: a season qualifies by one matching row
    // and is then returned with all rows of that user.
    Rewards()->AddOrReplace({Coins("u1", 1, true), Coins("u1", 2, false, Config::TimeProperty),
                             Coins("u1", 3, false, Config::ScoreProperty, "s0"), Coins("u2", 4, true)});
    EXPECT_TRUE(Rewards()->GetAllSeasonsLocalTournamentPlayerRewards("nobody", true).empty());

    auto dirtySeasons = Rewards()->GetAllSeasonsLocalTournamentPlayerRewards("u1", true);
    std::vector<std::int32_t> amounts;
    for (const auto& row : dirtySeasons) {
        EXPECT_EQ(row.TournamentPlayerReward().UserId(), "u1");
        EXPECT_EQ(row.TournamentPlayerReward().TournamentSeasonId(), Config::SeasonId);
        amounts.push_back(row.TournamentPlayerReward().Reward().Amount());
    }
    EXPECT_THAT(amounts, ::testing::UnorderedElementsAre(1, 2))
        << "the clean group of the dirty season comes along";

    // s1 qualifies through its clean 2 and s0 through its 3, so the dirty 1 comes along and three
    // rows are returned.
    auto cleanSeasons = Rewards()->GetAllSeasonsLocalTournamentPlayerRewards("u1", false);
    EXPECT_EQ(cleanSeasons.size(), 3u) << "both seasons hold a clean row";

    Rewards()->SetDirty("u1", false);
    EXPECT_TRUE(Rewards()->GetAllSeasonsLocalTournamentPlayerRewards("u1", true).empty());
    EXPECT_EQ(Rewards()->GetAllSeasonsLocalTournamentPlayerRewards("u2", true).size(), 1u)
        << "another user's rows are untouched";
}

}  // namespace
}  // namespace LocalTournamentsTests
