/*
 * Tests the process-wide random generator through its static calls: replay from a seed, fixed
 * outputs, the bounds of whole and fractional draws, and replacement by an injected source. The
 * seed and the source outlive a single test, so the tests of the built-in generator set a seed
 * before they draw, and the fixture takes an injected source out afterwards.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "Platform/Core/Random.h"

namespace {

using Platform::Random;

class RandomTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves the test early, so a scripted source cannot answer the draws
    // of the next test.
    void TearDown() override { Random::SetSource(nullptr); }
};

// Plays back fixed answers, as a test of a caller would.
class ScriptedSource : public Platform::IRandomSource {
public:
    std::int32_t Range(std::int32_t minInclusive, std::int32_t) override { return minInclusive + 1; }
    float Range(float, float max) override { return max; }
    float Value() override { return 0.25f; }
};

TEST_F(RandomTest, ASeedReplaysTheSameDraws) {
    // Whole and fractional draws are mixed, so the replay covers all three calls sharing one
    // sequence. A double holds every int32 and every float exactly, which lets the 60 values be
    // compared with plain equality.
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(Random::Range(0, 1000));
            values.push_back(Random::Range(-2.0f, 2.0f));
            values.push_back(Random::Value());
        }
        return values;
    };
    Random::SetSeed(1234);
    const auto first = draw();
    Random::SetSeed(1234);
    EXPECT_EQ(draw(), first);
    Random::SetSeed(1235);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, DrawsFollowTheTwisterOnEveryPlatform) {
    // 3499211612 is the first output of the 32-bit Mersenne twister seeded with 5489.
    Random::SetSeed(5489);
    // The divisor is 2^32 - 1, not 2^32, so the largest output gives exactly 1; this seed gives
    // about 0.8147.
    EXPECT_EQ(Random::Value(), static_cast<float>(3499211612.0 / 4294967295.0));
    Random::SetSeed(5489);
    EXPECT_EQ(Random::Range(0, 10), 8);  // floor(3499211612 * 10 / 2^32)
}

TEST_F(RandomTest, WholeNumbersStayInTheirRangeAndReachEveryValue) {
    Random::SetSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(3, 8);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 8);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));

    // Whole-number bounds that are equal or reversed answer the lower argument: (5, 5) gives 5 and
    // (9, 2) gives 9.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 2), 9);
    EXPECT_EQ(Random::Range(-4, -3), -4);
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    // The span here is 2^32 - 1, which does not fit in an int32, so a width computed in that type
    // would overflow.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(min, max), max);
}

TEST_F(RandomTest, FloatsStayBetweenTheirBoundsInEitherOrder) {
    Random::SetSeed(11);
    for (int i = 0; i < 2000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = Random::Range(0.1f, 0.7f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.7f);
        // Unlike whole numbers, reversed fractional bounds still span the interval between them.
        const float reversed = Random::Range(5.0f, -5.0f);
        ASSERT_GE(reversed, -5.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RandomTest, AnInjectedSourceAnswersEveryDrawUntilRemoved) {
    auto scripted = std::make_shared<ScriptedSource>();
    Random::SetSource(scripted);
    EXPECT_EQ(Random::Source(), scripted);
    EXPECT_EQ(Random::Range(10, 20), 11);
    EXPECT_EQ(Random::Range(0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Random::Value(), 0.25f);

    Random::SetSource(nullptr);
    EXPECT_NE(Random::Source(), scripted);
    // With the scripted source gone, seeding must leave a usable generator in place.
    Random::SetSeed(3);
    EXPECT_NE(Random::Source(), nullptr);
}

}  // namespace
