/*
 * Checks the repositories that store season memberships and game statistics, together with the
 * profile that joins the two. The tests write rows, read them back through a repository or by
 * plain SQL, and compare value, dirty flag and token. They fix the difference between
 * insert-or-ignore and insert-or-update, what happens to rows the database refuses, and that a
 * failing batch leaves nothing behind. Tokens are checked after reading back, since the stored
 * text of a value may hold less than the value in memory did.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/Tournaments/Local/LocalTournamentsTest.h"

namespace LocalTournamentsTests {
namespace {

// Adds one known user before each test but no membership, so a test that needs one must call Join
// or insert the row itself.
class PlayersTest : public LocalTournamentsTest {
protected:
    void SetUp() override {
        LocalTournamentsTest::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, and AddUser
        // needs the database.
        if (HasFatalFailure())
            return;
        AddUser("u1", "Brave Otter", "a7", "nl");
    }
    // Joins join time, update time and dirty flag into one text, such as "500/" plus the update
    // time plus "/1", so one comparison covers all three. It filters by user only and therefore
    // suits a user with a single membership.
    std::string PlayerRow(const std::string& userId) {
        return Text(
            "SELECT JOINED_AT || '/' || UPDATED_AT || '/' || IS_DIRTY AS V FROM TOURNAMENTS_PLAYERS WHERE "
            "USER_ID = ?;",
            userId);
    }
    // The card fields hold "ignored" on purpose: if the repository wrote them to the user, the
    // name check after the update would find that word.
    static Local::LocalTournamentPlayer Player(const std::string& userId, std::int64_t joinedAt,
                                               bool isDirty) {
        return Local::LocalTournamentPlayer(
            Entities::TournamentPlayer(Entities::Player(userId, "ignored", "ignored", "ignored"), joinedAt,
                                       Config::TournamentId, Config::SeasonId),
            isDirty);
    }
};

TEST_F(PlayersTest, PlayerRowsAreAddedUpdatedAndFlaggedAndTheirCardComesFromTheUser) {
    Players()->AddOrIgnoreLocalTournamentPlayer(
        Local::RawLocalTournamentPlayer("u1", Config::TournamentId, Config::SeasonId, 500, true));
    EXPECT_EQ(PlayerRow("u1"), "500/" + std::to_string(Now) + "/1");
    // Both the join time and the flag differ from the stored row, so a partial overwrite of either
    // would show.
    Players()->AddOrIgnoreLocalTournamentPlayer(
        Local::RawLocalTournamentPlayer("u1", Config::TournamentId, Config::SeasonId, 900, false));
    EXPECT_EQ(PlayerRow("u1"), "500/" + std::to_string(Now) + "/1") << "a stored key ignores the insert";

    // Moves the time on by 30, so the update time of the next write can be told apart from that of
    // the insert.
    Wait(30);
    Players()->AddOrUpdateLocalTournamentPlayer(Player("u1", 700, false));
    EXPECT_EQ(PlayerRow("u1"), "700/" + std::to_string(Now + 30) + "/0");
    EXPECT_EQ(Text("SELECT NAME AS V FROM USERS WHERE ID = 'u1';"), "Brave Otter")
        << "the card is not written here";

    // SetDirty takes the user first, while Contains, IsDirty and the profile lookup take it last.
    // The ids are passed as plain strings, so the compiler may not notice a swap.
    Players()->SetDirty("u1", Config::TournamentId, Config::SeasonId, true);
    auto profile = Profiles()->GetLocalTournamentPlayerProfile(Config::TournamentId, Config::SeasonId, "u1");
    ASSERT_TRUE(profile.has_value());
    const auto& player = profile->TournamentPlayer();
    // The name, avatar and country come from the stored user, and the join time 700 comes from the
    // membership row, so the profile is put together from both.
    EXPECT_EQ(player.Player().Name(), "Brave Otter");
    EXPECT_EQ(player.Player().Avatar(), "a7");
    EXPECT_EQ(player.Player().Country(), "nl");
    EXPECT_EQ(player.JoinedAt(), 700);
    // The update had stored the flag as 0, so a true value here can only come from SetDirty.
    EXPECT_TRUE(profile->LocalTournamentPlayer().IsDirty());
    // A membership without statistics still gives a profile, with an empty list.
    EXPECT_TRUE(profile->UserGameStatistics().empty());
}

TEST_F(PlayersTest, ARowNamingNoStoredUserOrSeasonIsRefusedWithoutRaising) {
    // The user "ghost" does not exist, and further down the season "s9" does not either. A caller
    // gets no exception for such rows and must ask Contains if it needs to know.
    Players()->AddOrIgnoreLocalTournamentPlayer(
        Local::RawLocalTournamentPlayer("ghost", Config::TournamentId, Config::SeasonId, 1, false));
    Players()->AddOrUpdateLocalTournamentPlayer(Player("u1", 1, false));
    Players()->AddOrIgnoreLocalTournamentPlayer(
        Local::RawLocalTournamentPlayer("u1", Config::TournamentId, "s9", 1, false));
    // Of the three writes, just the one for u1 in the running season is stored. It also shows that
    // the update call inserts when no row exists yet.
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS;"), 1);
    EXPECT_FALSE(Players()->Contains(Config::TournamentId, Config::SeasonId, "ghost"));
    EXPECT_FALSE(Players()->Contains(Config::TournamentId, "s9", "u1"));
    EXPECT_TRUE(Players()->Contains(Config::TournamentId, Config::SeasonId, "u1"));
    EXPECT_FALSE(Profiles()->GetLocalTournamentPlayerProfile(Config::TournamentId, "s9", "u1").has_value());

    // The rows disappear through the foreign key, so this depends on enforcement being on in the
    // connection.
    ASSERT_EQ(database->Execute("DELETE FROM USERS WHERE ID = 'u1';"), 1);
    EXPECT_FALSE(Players()->Contains(Config::TournamentId, Config::SeasonId, "u1"))
        << "deleting the user deletes its rows";
}

using StatisticsTest = PlayersTest;

// StatisticsTest is another name for the PlayersTest fixture, so u1 is stored here too, while
// GoogleTest lists these tests under their own suite name.
TEST_F(StatisticsTest, UpdatesReplaceValueAndFlagAndTheTokenOnlyWhenANewOneIsGiven) {
    Join("u1");
    auto ten = Score("u1", 10, true);
    Statistics()->AddOrUpdate({ten});
    // Takes the bare item out of a complete score row and wraps it again with an empty token,
    // which leaves the value 20 without a token of its own.
    auto tokenless = Local::LocalTournamentPlayerGameStatisticsItem(
        Score("u1", 20).TournamentPlayerGameStatisticsItem(), "", false);
    Statistics()->AddOrUpdate({tokenless});
    auto rows = Statistics()->Get("u1", Config::TournamentId, Config::SeasonId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].GamePropertyValue().PropertyValue(),
              PropertyValue(GamePropertyType::Long, std::int64_t{20}));
    EXPECT_FALSE(rows[0].IsDirty());
    // The stored token was made for 10 while the value is now 20. A writer that changes a value
    // must therefore send a fresh token, or the row stops verifying.
    EXPECT_EQ(rows[0].Token(), ten.Token()) << "an empty token keeps the stored one";
    EXPECT_FALSE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(rows[0]))
        << "and the kept token no longer fits the value";

    // A new value with its own token replaces both, so the row verifies again.
    Statistics()->AddOrUpdate({Score("u1", 30, true)});
    rows = Statistics()->Get("u1", Config::TournamentId, Config::SeasonId);
    EXPECT_TRUE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(rows.at(0)));
    EXPECT_TRUE(rows[0].IsDirty());

    // Both the value 99 and the false flag differ from the stored row, and neither may get
    // through.
    Statistics()->AddOrIgnore({Score("u1", 99, false)});
    rows = Statistics()->Get("u1", Config::TournamentId, Config::SeasonId);
    EXPECT_EQ(rows.at(0).GamePropertyValue().PropertyValue(),
              PropertyValue(GamePropertyType::Long, std::int64_t{30}));
    EXPECT_TRUE(rows[0].IsDirty()) << "an ignored insert leaves even the flag";

    Statistics()->SetDirty("u1", Config::TournamentId, Config::SeasonId, false);
    EXPECT_FALSE(Statistics()->Get("u1", Config::TournamentId, Config::SeasonId).at(0).IsDirty());
}

TEST_F(StatisticsTest, ValuesOfEveryTypeReadBackAndTheProfileCarriesThem) {
    Join("u1");
    auto time = StatisticItem("u1", Config::TimeProperty, PropertyValue(GamePropertyType::Double, 12.34567));
    auto newRow = Local::LocalTournamentPlayerGameStatisticsItem(time, "", true);
    Statistics()->AddOrUpdate({Score("u1", 42), newRow});
    // The text is padded with zeros to 56 characters: "12.34567" has 8, so 48 zeros precede it.
    // Equal width lets a text comparison order non-negative numbers by size, as with 9 before 10
    // before 100.
    EXPECT_EQ(Text("SELECT GAME_PROPERTY_VALUE AS V FROM TOURNAMENTS_PLAYERS_GAMES_STATISTICS WHERE "
                   "GAME_PROPERTY_ID = "
                   "'time';"),
              std::string(48, '0') + "12.34567");
    auto profile = Profiles()->GetLocalTournamentPlayerProfile(Config::TournamentId, Config::SeasonId, "u1");
    ASSERT_TRUE(profile.has_value());
    ASSERT_EQ(profile->UserGameStatistics().size(), 2u);
    // The order of the rows is not promised, so each is recognised by its property id.
    for (const auto& row : profile->UserGameStatistics()) {
        if (row.GamePropertyValue().GamePropertyId() == Config::TimeProperty) {
            EXPECT_EQ(row.GamePropertyValue().PropertyValue(),
                      PropertyValue(GamePropertyType::Double, 12.34567));
            EXPECT_EQ(row.Token(), "");
            EXPECT_FALSE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(row))
                << "a row stored without a token is never authentic";
        } else {
            EXPECT_TRUE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(row));
        }
    }
    // An empty batch is allowed in both calls. It raises nothing and leaves the two rows in place.
    Statistics()->AddOrIgnore({});
    Statistics()->AddOrUpdate({});
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS_GAMES_STATISTICS;"), 2);
}

TEST_F(StatisticsTest, ARefusedRowIsSkippedAndARaisingRowRollsTheWholeBatchBack) {
    Join("u1");
    auto unknownProperty = Local::LocalTournamentPlayerGameStatisticsItem(
        StatisticItem("u1", "moves", PropertyValue(GamePropertyType::Long, std::int64_t{1})), "", true);
    // The refused row stands first on purpose. If the batch stopped there, the score after it
    // would be missing.
    Statistics()->AddOrUpdate({unknownProperty, Score("u1", 5)});
    auto rows = Statistics()->Get("u1", Config::TournamentId, Config::SeasonId);
    ASSERT_EQ(rows.size(), 1u) << "the batch went on past the refused row and committed";
    EXPECT_EQ(rows[0].GamePropertyValue().GamePropertyId(), Config::ScoreProperty);

    // A number wider than the stored 56 characters cannot be serialized.
    auto tooWide = Local::LocalTournamentPlayerGameStatisticsItem(
        StatisticItem("u1", Config::TimeProperty,
                      PropertyValue(GamePropertyType::BigInteger, mpz_class(std::string(60, '9')))),
        "", true);
    // The score of 6 is valid and comes first, so it has been written when the second row raises.
    // InnerFailure also requires that the failure arrives as an aggregate with exactly one inner
    // exception.
    auto failure = InnerFailure([&] { Statistics()->AddOrUpdate({Score("u1", 6), tooWide}); });
    // Only the exception type is compared, so the wording of the message may change.
    EXPECT_NE(failure.find("Platform::ArgumentOutOfRangeException"), std::string::npos) << failure;
    // The 5 comes from the earlier batch, which had been committed. Finding 6 here would mean that
    // the failed batch was kept in part.
    EXPECT_EQ(Statistics()
                  ->Get("u1", Config::TournamentId, Config::SeasonId)
                  .at(0)
                  .GamePropertyValue()
                  .PropertyValue(),
              PropertyValue(GamePropertyType::Long, std::int64_t{5}))
        << "the row before the failing one is rolled back too";
}

TEST_F(PlayersTest, APlayerRowIsDirtyOnlyWhileItHoldsAChangeTheCloudLacks) {
    // A missing row answers false just as an unchanged one does, so IsDirty cannot be used to
    // learn whether a player has joined.
    EXPECT_FALSE(Players()->IsDirty(Config::TournamentId, Config::SeasonId, "u1")) << "no row";
    Players()->AddOrIgnoreLocalTournamentPlayer(
        Local::RawLocalTournamentPlayer("u1", Config::TournamentId, Config::SeasonId, 500, true));
    EXPECT_TRUE(Players()->IsDirty(Config::TournamentId, Config::SeasonId, "u1"));
    // The flag belongs to one membership: being dirty in the running season says nothing about
    // "s0".
    EXPECT_FALSE(Players()->IsDirty(Config::TournamentId, "s0", "u1")) << "another season";
    Players()->SetDirty("u1", Config::TournamentId, Config::SeasonId, false);
    EXPECT_FALSE(Players()->IsDirty(Config::TournamentId, Config::SeasonId, "u1"));
}

// The column keeps five decimals: a token made from the value in memory must still verify on
// the row read back, whatever decimals the value had.
TEST_F(StatisticsTest, ADoubleWithMoreDecimalsThanTheColumnKeepsStillVerifiesWhenReadBack) {
    Join("u1");
    // The values test the edges of five decimals: 12.345675 lies halfway between 12.34567 and
    // 12.34568, 1e-7 is smaller than one step, and -7.0000049 is just short of the next step. A
    // token rounded in another way than the column would fail on such values.
    for (double value : {2.123456789, 1.0 / 3, 0.1 + 0.2, 12.345675, -7.0000049, 1e-7, 2.5, 0.0}) {
        auto item = StatisticItem("u1", Config::TimeProperty, PropertyValue(GamePropertyType::Double, value));
        Local::LocalTournamentPlayerGameStatisticsItem row(
            item, Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().CreateToken(item), true);
        // The row has to verify before it is stored as well, so the token fits both the full value
        // and its shortened form.
        EXPECT_TRUE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(row)) << value;
        // Each pass has the same key, so it replaces the value and token of the previous one and
        // the row count stays at 1.
        Statistics()->AddOrUpdate({row});
        auto stored = Statistics()->Get("u1", Config::TournamentId, Config::SeasonId);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_TRUE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(stored[0]))
            << value << " stored as " << stored[0].GamePropertyValue().PropertyValue().ValueText();
    }
    // The token still guards the value: another value at the fifth decimal fails.
    Tamper("UPDATE TOURNAMENTS_PLAYERS_GAMES_STATISTICS SET GAME_PROPERTY_VALUE = '0.00001';");
    // The loop ends with 0.0 and its token. The new text 0.00001 is one step away in the last kept
    // decimal, the smallest difference the column can show.
    EXPECT_FALSE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(
        Statistics()->Get("u1", Config::TournamentId, Config::SeasonId).at(0)));
}

TEST_F(StatisticsTest, TamperedRowsReadAsZeroOrFailOnAnUnknownValueType) {
    Join("u1");
    Statistics()->AddOrUpdate({Score("u1", 10)});
    Tamper("UPDATE TOURNAMENTS_PLAYERS_GAMES_STATISTICS SET GAME_PROPERTY_VALUE = 'lots';");
    auto rows = Statistics()->Get("u1", Config::TournamentId, Config::SeasonId);
    ASSERT_EQ(rows.size(), 1u);
    // Text that is not a number reads as 0 and raises nothing, so the value alone does not reveal
    // the damage. The token does, since it was made for 10.
    EXPECT_EQ(rows[0].GamePropertyValue().PropertyValue(),
              PropertyValue(GamePropertyType::Long, std::int64_t{0}));
    EXPECT_FALSE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(rows[0]));

    // The type is stored with the property, not with the statistic, so one changed definition
    // affects reading each statistic of that property. An unknown type raises, unlike an
    // unreadable value.
    Tamper("UPDATE GAMES_PROPERTIES SET GAME_PROPERTY_TYPE_ID = 'float' WHERE ID = 'score';");
    EXPECT_NE(Failure([&] {
                  Statistics()->Get("u1", Config::TournamentId, Config::SeasonId);
              }).find("Platform::NotImplementedException"),
              std::string::npos);
    // The profile reads the same statistics, so it fails as a whole and does not return the player
    // with an incomplete list.
    EXPECT_ANY_THROW(
        Profiles()->GetLocalTournamentPlayerProfile(Config::TournamentId, Config::SeasonId, "u1"));
}

}  // namespace
}  // namespace LocalTournamentsTests
