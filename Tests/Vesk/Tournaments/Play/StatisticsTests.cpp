/*
 * Checks how reported game statistics are merged into the rows a registered player already has.
 * The fixture adds three properties and registers the player in "s1", then Apply sends changes
 * through the use case and Value reads a row back. Value also requires the row to be dirty and its
 * token to be valid, so each comparison through it covers more than the number. Changes that
 * cannot be applied are logged one by one, while a player without a profile makes the whole call
 * throw.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Tests/Vesk/Tournaments/Play/PlayFixture.h"
#include "Vesk/Vesk.Core/Properties/PropertyValueToEntryValueSerializer.h"

using namespace PlayTests;
using Entities::GamePropertyType;
using Properties::GamePropertyValue;
using Properties::PropertyValue;

namespace {

// Beside the configuration's "score" (long, max) and "time" (double, min): a sum, a last and
// an ignored statistic of the game.
class StatisticsTest : public PlayFixture {
protected:
    // The order matters: the base set-up provides the database, the properties must exist before
    // Register because registration creates one row for each property not ignored, and Settle then
    // gets the join to the cloud. With the flags cleared there, a dirty row seen later comes from
    // Apply.
    void SetUp() override {
        PlayFixture::SetUp();
        for (auto [id, type, method] : {std::tuple{"moves", "integer", "sum"}, std::tuple{"streak", "integer", "last"},
                                        std::tuple{"hidden", "integer", "ignore"}})
            ASSERT_NO_FATAL_FAILURE(Config::AddProperty(*database, id, type, method));
        Register("s1");
        Settle();
    }

    // Takes a whole batch, so a test can put a change that is refused beside one that must still
    // go through. It runs to its end within the call, without Settle.
    void Apply(std::vector<GamePropertyValue> changes) {
        domain->GetApplyTournamentGameStatisticsUseCaseProvider()->Provide()->Execute(
            {userId, Config::TournamentId, "s1", Config::GameId, std::move(changes)});
    }
    // Uses EXPECT instead of ASSERT because a fatal assertion needs a function returning void. A
    // missing row is reported and answered with an empty value, which avoids reading through an
    // empty optional.
    PropertyValue Value(const std::string& propertyId) {
        auto row = Statistic("s1", propertyId);
        EXPECT_TRUE(row) << propertyId;
        if (!row)
            return {};
        EXPECT_TRUE(row->IsDirty()) << propertyId;
        EXPECT_TRUE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(*row))
            << propertyId;
        return row->GamePropertyValue().PropertyValue();
    }
    // The helpers keep the declared property type and the C++ type of the number in step, for
    // example Integer with a 32-bit value and Long with a 64-bit one.
    static GamePropertyValue Int(const char* id, std::int32_t value) {
        return {id, PropertyValue(GamePropertyType::Integer, value)};
    }
    static GamePropertyValue Long(const char* id, std::int64_t value) { return {id, PropertyValue(GamePropertyType::Long, value)}; }
    static GamePropertyValue Double(const char* id, double value) {
        return {id, PropertyValue(GamePropertyType::Double, value)};
    }
};

TEST_F(StatisticsTest, EachUpdateMethodCombinesTheChangeWithTheStoredValue) {
    EXPECT_FALSE(Statistic("s1", "hidden")) << "registration makes no row for an ignored statistic";
    // One batch with four valid changes, one for an ignored property and one for an unknown
    // property. The last two must leave only log entries and not stop the others.
    Apply({Long("score", 10), Double("time", 7.5), Int("moves", 5), Int("streak", 3), Int("hidden", 1), Int("nope", 2)});
    EXPECT_EQ(Value("score"), PropertyValue(GamePropertyType::Long, std::int64_t{10}));
    EXPECT_EQ(Value("time"), PropertyValue(GamePropertyType::Double, 7.5)) << "a minimum starts at the first non-zero";
    EXPECT_EQ(Value("moves"), PropertyValue(GamePropertyType::Integer, 5));
    EXPECT_EQ(Value("streak"), PropertyValue(GamePropertyType::Integer, 3));
    EXPECT_FALSE(Statistic("s1", "hidden"));
    EXPECT_TRUE(log.Contains("Edit statistics: property nope is not exists!"));
    EXPECT_TRUE(log.Contains("Edit statistics: property hidden: "));

    struct Case {
        GamePropertyValue change;
        PropertyValue stored;
    };
    // The cases run in order on the values stored above, so moving one changes what the next
    // expects. For "score" 10 meets 4 and stays 10, then 12 wins; "moves" goes from 5 to 5 + 3 =
    // 8.
    const Case cases[] = {
        {Long("score", 4), PropertyValue(GamePropertyType::Long, std::int64_t{10})},  // max keeps the larger
        {Long("score", 12), PropertyValue(GamePropertyType::Long, std::int64_t{12})},
        {Double("time", 9.0), PropertyValue(GamePropertyType::Double, 7.5)},  // min keeps the smaller
        {Double("time", 0.0), PropertyValue(GamePropertyType::Double, 7.5)},  // a zero never lowers it
        {Double("time", 4.25), PropertyValue(GamePropertyType::Double, 4.25)},
        {Int("moves", 3), PropertyValue(GamePropertyType::Integer, 8)},  // sum
        {Int("streak", 1), PropertyValue(GamePropertyType::Integer, 1)},  // last
    };
    for (const auto& c : cases) {
        Apply({c.change});
        EXPECT_EQ(Value(c.change.GamePropertyId()), c.stored) << c.change.ToString();
    }
}

TEST_F(StatisticsTest, ASumLeavingItsRangeIsRefusedForThatStatisticAndTheOtherChangesApply) {
    // This is 2147483642, so adding 10 would give 2147483652, above the 32-bit maximum of
    // 2147483647.
    const auto nearMax = std::numeric_limits<std::int32_t>::max() - 5;
    Apply({Int("moves", nearMax)});
    Apply({Int("moves", 10), Int("streak", 9)});
    // The sum neither wraps nor sticks at the maximum: the stored value stays as it was, while
    // "streak" from the same batch is taken.
    EXPECT_EQ(Value("moves"), PropertyValue(GamePropertyType::Integer, nearMax));
    EXPECT_EQ(Value("streak"), PropertyValue(GamePropertyType::Integer, 9));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Edit statistics: property moves"));
}

TEST_F(StatisticsTest, AStoredRowWhoseTokenFailsIsReplacedByTheChange) {
    Apply({Int("moves", 5)});
    // Changes the value behind the token's back, which leaves the two no longer matching. The
    // expected count of 1 proves that the row was really altered.
    ASSERT_EQ(database->Execute("UPDATE TOURNAMENTS_PLAYERS_GAMES_STATISTICS SET GAME_PROPERTY_VALUE = ? "
                                "WHERE GAME_PROPERTY_ID = 'moves';",
                                Properties::PropertyValueToEntryValueSerializer().Serialize(PropertyValue(GamePropertyType::Integer, 500))),
              1);
    Apply({Int("moves", 3)});
    // A plain sum would give 503. Value also checks the token, so the replacing row must have been
    // given a valid one.
    EXPECT_EQ(Value("moves"), PropertyValue(GamePropertyType::Integer, 3)) << "the tampered total is not summed";
}

TEST_F(StatisticsTest, APlayerNotRegisteredInTheSeasonIsRefusedAndNothingIsWritten) {
    // The profile is looked up by user, tournament and season together, and the message has to
    // name all three.
    try {
        domain->GetApplyTournamentGameStatisticsUseCaseProvider()->Provide()->Execute(
            {"stranger", Config::TournamentId, "s1", Config::GameId, {Int("moves", 1)}});
        ADD_FAILURE() << "applied";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(),
                     "There are no tournament player profile with user_id 'stranger' and tournament_id 't1' and "
                     "season_id 's1'");
    }
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS_GAMES_STATISTICS WHERE USER_ID = 'stranger';"), 0);
}

}  // namespace
