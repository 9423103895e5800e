/*
 * Checks the daily challenge levels the generator deals: their shape, their repeatability under a
 * seed and the exact shuffle behind them. The generator draws from the static Platform::Random, so
 * the fixture seeds it before each test and clears the source afterwards. The shuffle test swaps
 * in a source with known answers.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Random.h"
#include "Scripts/Features/Game/Generator/DailyChallengeLevelGeneratorFuction.h"
#include "Scripts/Features/Game/Solver/LevelSignature.h"

namespace GameTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;

class DailyChallengeLevelGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Random::SetSeed(20260101); }
    // One test installs its own source; without this reset it would stay in place for later tests
    // in the same process.
    void TearDown() override { Platform::Random::SetSource(nullptr); }
    DailyChallengeLevelGeneratorFuction generator;
};

// For n colours there are n full bottles and two empty ones. With n = 6 that makes 8 bottles,
// layer ids 0 to 23 and colours 2 to 7, where ids 0 to 3 have colour 2 and ids 20 to 23 colour 7.
TEST_F(DailyChallengeLevelGeneratorTest, ShapeForSixToTenColours) {
    for (std::int32_t n = 6; n <= 10; ++n) {
        const auto level = generator.Generate(n);
        EXPECT_EQ(level.Index(), 2);
        ASSERT_EQ(level.Bottles().size(), static_cast<std::size_t>(n + 2));
        std::map<std::int32_t, int> units;
        std::set<std::int32_t> layerIds;
        for (std::int32_t b = 0; b < n + 2; ++b) {
            const auto& bottle = level.Bottles()[static_cast<std::size_t>(b)];
            EXPECT_EQ(bottle.Id(), b);
            EXPECT_EQ(bottle.Volume(), 4);
            EXPECT_EQ(bottle.MaxVolume(), 4);
            if (b >= n) {
                EXPECT_TRUE(bottle.IsEmpty());
                continue;
            }
            ASSERT_EQ(bottle.Content().size(), 4u);
            for (std::size_t k = 0; k < 4; ++k) {
                const auto& w = bottle.Content()[k];
                EXPECT_EQ(w.Volume(), 1);
                EXPECT_EQ(w.IsHidden(), k < 3) << "only the top unit is visible";
                ++units[w.ColorId()];
                layerIds.insert(w.Id());
                // Ids were dealt in colour blocks of four.
                EXPECT_EQ(w.ColorId(), w.Id() / 4 + 2);
            }
        }
        // The set drops duplicates, so 4n entries between 0 and 4n - 1 mean that each id was dealt
        // exactly once.
        EXPECT_EQ(layerIds.size(), static_cast<std::size_t>(4 * n));
        EXPECT_EQ(*layerIds.begin(), 0);
        EXPECT_EQ(*layerIds.rbegin(), 4 * n - 1);
        ASSERT_EQ(units.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(units.begin()->first, 2);
        EXPECT_EQ(units.rbegin()->first, n + 1);
        for (const auto& [color, count] : units) EXPECT_EQ(count, 4) << color;
    }
}

// The second level continues the random sequence and differs; setting the seed again restarts the
// sequence and gives the first layout. Signatures are compared because bottles are equal by id
// alone.
TEST_F(DailyChallengeLevelGeneratorTest, CallsGiveDifferentLayoutsAndTheSeedRepeatsThem) {
    const auto a = generator.Generate(8);
    const auto b = generator.Generate(8);
    EXPECT_NE(LevelSignature::Of(a.Bottles()), LevelSignature::Of(b.Bottles()));
    Platform::Random::SetSeed(20260101);
    EXPECT_EQ(LevelSignature::Of(generator.Generate(8).Bottles()), LevelSignature::Of(a.Bottles()));
}

// Answers every draw with its lowest value and records the ranges asked for.
class LowestDraws : public Platform::IRandomSource {
public:
    std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        return minInclusive;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }
};

// Two colours make 8 units, ids 0 to 7. Swapping position 7 with 0 gives 7 1 2 3 4 5 6 0, then
// position 6 with 0 gives 6 1 2 3 4 5 7 0, and so on down to position 1.
TEST_F(DailyChallengeLevelGeneratorTest, ShuffleSwapsEachPositionWithAnEarlierOne) {
    auto draws = std::make_shared<LowestDraws>();
    Platform::Random::SetSource(draws);
    const auto level = generator.Generate(2);

    // Positions 7 down to 1, each with a draw from 0 to i - 1: never the position itself.
    ASSERT_EQ(draws->ranges.size(), 7u);
    for (std::size_t k = 0; k < draws->ranges.size(); ++k) {
        EXPECT_EQ(draws->ranges[k].first, 0);
        // The upper bound is exclusive, so position 7 draws from 0 to 6.
        EXPECT_EQ(draws->ranges[k].second, static_cast<std::int32_t>(7 - k));
    }
    // Swapping i with 0 from the back rotates the list by one: 1 2 3 4 5 6 7 0.
    std::vector<std::int32_t> ids;
    for (std::size_t b = 0; b < 2; ++b)
        for (const auto& w : level.Bottles()[b].Content()) ids.push_back(w.Id());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 0}));
}

// A billion colours would need four billion units, more than a 32-bit id can number.
TEST_F(DailyChallengeLevelGeneratorTest, RefusesColourCountsItCannotLayOut) {
    EXPECT_THROW(generator.Generate(0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(generator.Generate(-3), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(generator.Generate(1000000000), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace GameTests
