/*
 * Checks the route from level files and saved-game text to the model, and back to text for saves.
 * Level tests write small JSON files into a temporary resource root and read them through
 * GameDataGateway, which wraps indexes, fills in defaults and refuses bad boards. Saved-game tests
 * pass a state through two mappers, one towards JSON and one back, with SerializableGameState in
 * the middle. In both halves malformed input has to end in a FormatException.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/Resources.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/Data/GameStateMapper.h"
#include "Scripts/Features/Game/Data/LevelValidator.h"
#include "Scripts/Features/Game/Data/SerializableGameStateMapper.h"
#include "Tests/Game/GameTestSupport.h"
#include "Tests/Support/LogCapture.h"

namespace GameTests {
namespace {

// An index below the count is used as it is; from the count on it becomes (index + 25) % count.
// Thus 1000 gives 1025 % 1000 = 25, so the first 25 levels are left out of the first loop, and
// 1975 gives 2000 % 1000 = 0, so later loops do include them.
TEST(LevelData, IndexesPastTheEndLoopFromIndex25) {
    EXPECT_EQ(GameDataGateway::WrapIndex(999, 1000), 999u);
    EXPECT_EQ(GameDataGateway::WrapIndex(1000, 1000), 25u);
    EXPECT_EQ(GameDataGateway::WrapIndex(1974, 1000), 999u);
    EXPECT_EQ(GameDataGateway::WrapIndex(1975, 1000), 0u);
    // Adding 25 to the largest 32-bit index does not fit in 32 bits, so the sum has to be made in
    // a wider type. The expected remainder is 2147483672 % 1000 = 672.
    EXPECT_EQ(GameDataGateway::WrapIndex(2147483647, 1000), (2147483647ULL + 25) % 1000);
    EXPECT_THROW(GameDataGateway::WrapIndex(-1, 1000), Platform::ArgumentOutOfRangeException);
}

TEST(LevelData, ChestLevels) {
    GameDataGateway gateway;
    // The lists hold level numbers counted from 1, while the gateway takes indexes from 0, hence n
    // - 1. The second list includes direct neighbours of chest levels, such as 13 and 15 around
    // 14, to catch a shift by one.
    for (int n : {14, 30, 47, 63, 80, 96, 113, 130, 147, 164, 181, 198})
        EXPECT_TRUE(gateway.IsChestAvailableForLevel(n - 1)) << n;
    for (int n : {1, 3, 13, 15, 148, 163, 165})
        EXPECT_FALSE(gateway.IsChestAvailableForLevel(n - 1)) << n;
}

class LevelResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Storage::Resources::SetRoot(_dir.Path()); }
    void TearDown() override { Platform::Storage::Resources::SetRoot({}); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a gateway reads it. Writing the same name again replaces the file.
        std::ofstream(_dir.Path() / (name + ".json")) << text;
    }
    void WriteRewards() {
        Write("Levels Balance Rewards", R"({"data":[10,20,30]})");
        Write("Levels Gift Fill Rewards", R"({"data":[5]})");
    }
    TestSupport::TempDir _dir;
};

TEST_F(LevelResourcesTest, LevelsLoadWithTheIndexAskedForAndFullCapacityDefaults) {
    // Each entry of data is a string that itself contains JSON, hence the escaped quotes. The
    // three bottles cover the ways to give a full capacity: key absent and 0 both read as the
    // capacity 4, and an explicit 4 is kept beside a capacity of 2.
    Write("Levels Data",
          R"({"data":["{\"_bottles\":[{\"_id\":3,\"_volume\":4,\"_content\":[{\"_id\":7,\"_colorId\":5,\"_volume\":2,\"_isHidden\":true}]},{\"_id\":4,\"_volume\":4,\"_maxVolume\":0,\"_content\":[]}]}",)"
          R"("{\"_bottles\":[{\"_id\":0,\"_volume\":2,\"_maxVolume\":4,\"_content\":[]}]}"]})");
    WriteRewards();
    GameDataGateway gateway;
    const auto level = gateway.GetLevel(0);
    EXPECT_EQ(level.Index(), 0);
    ASSERT_EQ(level.Bottles().size(), 2u);
    EXPECT_EQ(level.Bottles()[0].Id(), 3);
    EXPECT_EQ(level.Bottles()[0].MaxVolume(), 4);
    EXPECT_EQ(level.Bottles()[1].MaxVolume(), 4);
    const auto& w = level.Bottles()[0].Content().at(0);
    EXPECT_EQ(w.Id(), 7);
    EXPECT_EQ(w.ColorId(), 5);
    EXPECT_EQ(w.Volume(), 2);
    EXPECT_TRUE(w.IsHidden());
    EXPECT_EQ(gateway.GetLevel(1).Bottles()[0].MaxVolume(), 4);

    const auto looped = gateway.GetLevel(40);  // (40 + 25) % 2 = 1
    // Wrapping selects the content only: the level reports index 40 but has the bottles of entry
    // 1.
    EXPECT_EQ(looped.Index(), 40);
    EXPECT_EQ(looped.Bottles()[0].Id(), 0);
    // Rewards wrap by the length of their own list, not by the number of levels. With three
    // balance rewards index 3 leads to entry 1, and with a single gift reward index 2 leads to (2
    // + 25) % 1 = 0.
    EXPECT_EQ(gateway.GetLevelBalanceReward(1), 20);
    EXPECT_EQ(gateway.GetLevelBalanceReward(3), 20);  // (3 + 25) % 3 = 1
    EXPECT_EQ(gateway.GetLevelGiftFillPercentReward(2), 5);
}

TEST_F(LevelResourcesTest, BadLevelDataFailsClearly) {
    struct Case {
        const char* name;
        const char* levels;
    };
    // Each text breaks one rule. The last capacity is 2^32 + 4, which would turn into a valid 4 if
    // it were cut down to 32 bits, so it shows that the range is checked before narrowing.
    const std::vector<Case> cases{
        {"no bottle", R"({"data":["{\"_bottles\":[]}"]})"},
        {"bottle ids twice", R"({"data":["{\"_bottles\":[{\"_id\":1,\"_volume\":4},{\"_id\":1,\"_volume\":4}]}"]})"},
        {"layer ids twice",
         R"({"data":["{\"_bottles\":[{\"_id\":1,\"_volume\":4,\"_content\":[{\"_id\":1,\"_volume\":1},{\"_id\":1,\"_volume\":1}]}]}"]})"},
        {"capacity 0", R"({"data":["{\"_bottles\":[{\"_id\":1,\"_volume\":0}]}"]})"},
        {"negative layer", R"({"data":["{\"_bottles\":[{\"_id\":1,\"_volume\":4,\"_content\":[{\"_id\":1,\"_volume\":-1}]}]}"]})"},
        {"over capacity", R"({"data":["{\"_bottles\":[{\"_id\":1,\"_volume\":2,\"_content\":[{\"_id\":1,\"_volume\":3}]}]}"]})"},
        {"not JSON", R"({"data":["{\"_bottles\":["]})"},
        {"wrong type", R"({"data":["{\"_bottles\":[{\"_id\":\"one\",\"_volume\":4}]}"]})"},
        {"beyond 32 bits", R"({"data":["{\"_bottles\":[{\"_id\":1,\"_volume\":4294967300}]}"]})"},
    };
    WriteRewards();
    for (const auto& c : cases) {
        Write("Levels Data", c.levels);
        // The gateway is created after the file is written and anew for each case, so no object
        // carries data over from the case before.
        GameDataGateway gateway;
        TestSupport::LogCapture log;
        EXPECT_THROW(gateway.GetLevel(0), Platform::FormatException) << c.name;
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Invalid level 0")) << c.name;
    }
    // Here the entries are numbers instead of strings. A missing file, tested next, is told apart
    // from bad content by its IOException.
    Write("Levels Data", R"({"data":[1,2]})");
    EXPECT_THROW(GameDataGateway().GetLevel(0), Platform::FormatException);
    std::filesystem::remove(_dir.Path() / "Levels Data.json");
    EXPECT_THROW(GameDataGateway().GetLevel(0), Platform::IOException);
}

// A board after one pour: the colour 4 layer has moved from bottle 0 to bottle 1, and the layer
// left behind is no longer hidden. B numbers the moved layer anew, so its id is 10 here and 1 in
// the level. The third bottle has the smallest 32-bit id and a capacity below its full capacity,
// two values a careless conversion could lose.
GameState SampleState() {
    const Level level(2, {B(0, {{3, 1, true}, {4, 1}}), B(1, {})});
    return GameState(level, {B(0, {{3, 1}}), B(1, {{4, 1}}), Bottle(-2147483648, 2, 4, {})}, 3, true);
}

TEST(SavedGameState, JsonTextIsCompactWithTheKeysInOrder) {
    const auto text = SerializableGameStateMapper().Map(SampleState()).ToJsonText();
    // The whole text is compared, so a changed key order, an added space or a left-out default
    // such as "_isHidden":false fails the test.
    EXPECT_EQ(text,
              R"({"_level":{"_index":2,"_bottles":[{"_id":0,"_volume":4,"_maxVolume":4,"_content":[)"
              R"({"_id":0,"_colorId":3,"_volume":1,"_isHidden":true},{"_id":1,"_colorId":4,"_volume":1,"_isHidden":false}]},)"
              R"({"_id":1,"_volume":4,"_maxVolume":4,"_content":[]}]},)"
              R"("_bottles":[{"_id":0,"_volume":4,"_maxVolume":4,"_content":[{"_id":0,"_colorId":3,"_volume":1,"_isHidden":false}]},)"
              R"({"_id":1,"_volume":4,"_maxVolume":4,"_content":[{"_id":10,"_colorId":4,"_volume":1,"_isHidden":false}]},)"
              R"({"_id":-2147483648,"_volume":2,"_maxVolume":4,"_content":[]}],)"
              R"("_addBottleHintsCount":3,"_isLevelCompleted":true})");
}

TEST(SavedGameState, RoundTripKeepsEveryField) {
    const auto original = SampleState();
    const auto text = SerializableGameStateMapper().Map(original).ToJsonText();
    const auto back = GameStateMapper().Map(SerializableGameState::FromJsonText(text));
    EXPECT_FALSE(back.IsNone());
    EXPECT_EQ(back.Level().Index(), 2);
    EXPECT_EQ(back.AddBottleHintsCount(), 3);
    EXPECT_TRUE(back.IsLevelCompleted());
    // A failed ASSERT leaves only this lambda, before the loops could index past the shorter
    // vector; the checks after the call still run.
    auto same = [](const std::vector<Bottle>& a, const std::vector<Bottle>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].Id(), b[i].Id());
            EXPECT_EQ(a[i].Volume(), b[i].Volume());
            EXPECT_EQ(a[i].MaxVolume(), b[i].MaxVolume());
            ASSERT_EQ(a[i].Content().size(), b[i].Content().size());
            for (std::size_t k = 0; k < a[i].Content().size(); ++k) {
                EXPECT_EQ(a[i].Content()[k].Id(), b[i].Content()[k].Id());
                EXPECT_EQ(a[i].Content()[k].ColorId(), b[i].Content()[k].ColorId());
                EXPECT_EQ(a[i].Content()[k].Volume(), b[i].Content()[k].Volume());
                EXPECT_EQ(a[i].Content()[k].IsHidden(), b[i].Content()[k].IsHidden());
            }
        }
    };
    same(back.Level().Bottles(), original.Level().Bottles());
    same(back.Bottles(), original.Bottles());
    // Mapping back to text also covers what the comparisons above might not list.
    EXPECT_EQ(SerializableGameStateMapper().Map(back).ToJsonText(), text);
}

TEST(SavedGameState, ZeroFullCapacityReadsAsTheCapacityAndACachedLevelMayHaveNoBottles) {
    // The current bottles may be empty, but the level's own may not: an empty list there is among
    // the refused texts of the next test.
    const auto state = GameStateMapper().Map(SerializableGameState::FromJsonText(
        R"({"_level":{"_index":2,"_bottles":[{"_id":0,"_volume":3,"_maxVolume":0,"_content":[]}]},"_bottles":[],"_addBottleHintsCount":0,"_isLevelCompleted":false})"));
    EXPECT_EQ(state.Level().Bottles()[0].MaxVolume(), 3);
    EXPECT_TRUE(state.Bottles().empty());
}

TEST(SavedGameState, InvalidStatesAreRefused) {
    // The texts cover broken syntax, a wrong root type, a level without bottles, a repeated bottle
    // id, a layer of 2 in a capacity of 1, an empty layer, an index given as text and a flag given
    // as a number. Parsing and mapping share one expression, so either step may be the one that
    // throws.
    const std::vector<const char*> texts{
        "not json",
        "[]",
        R"({"_level":{"_index":2,"_bottles":[]},"_bottles":[]})",
        R"({"_level":{"_index":2,"_bottles":[{"_id":0,"_volume":4}]},"_bottles":[{"_id":0,"_volume":4},{"_id":0,"_volume":4}]})",
        R"({"_level":{"_index":2,"_bottles":[{"_id":0,"_volume":4}]},"_bottles":[{"_id":0,"_volume":1,"_content":[{"_id":1,"_volume":2}]}]})",
        R"({"_level":{"_index":2,"_bottles":[{"_id":0,"_volume":4,"_content":[{"_id":1,"_volume":0}]}]},"_bottles":[]})",
        R"({"_level":{"_index":"2","_bottles":[{"_id":0,"_volume":4}]},"_bottles":[]})",
        R"({"_level":{"_index":2,"_bottles":[{"_id":0,"_volume":4}]},"_bottles":[],"_isLevelCompleted":1})",
    };
    for (const auto* text : texts)
        EXPECT_THROW(GameStateMapper().Map(SerializableGameState::FromJsonText(text)), Platform::FormatException)
            << text;
}

}  // namespace
}  // namespace GameTests
