/*
 * Checks the rules of a single bottle without a running game: when water may be poured, what a
 * pour changes and how bottles compare. Boards are written with B, which takes an id and the
 * layers from the bottom up as colour, volume and an optional hidden flag. Capacity is 4 unless a
 * current and a largest capacity follow.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Model/LightbulbHint.h"
#include "Scripts/Features/Game/Model/MutableBottle.h"
#include "Tests/Game/GameTestSupport.h"

namespace GameTests {
namespace {

// Both full targets hold the source's colour, so fullness alone can refuse the pour. The second
// holds 2 of 2 units and is refused although it could grow to 4.
TEST(BottleRules, CanPourToFollowsTheRuleInItsOrder) {
    struct Case {
        const char* name;
        Bottle from;
        Bottle to;
        bool allowed;
    };
    const std::vector<Case> cases{
        {"empty source", B(1, {}), B(2, {}), false},
        {"target full at its capacity", B(1, {{1, 1}}), B(2, {{1, 4}}), false},
        {"target full at a grown-to capacity", B(1, {{1, 1}}), B(2, {{1, 2}}, 2, 4), false},
        {"into empty", B(1, {{1, 1}, {2, 2}}), B(2, {}), true},
        {"same colour", B(1, {{2, 1}}), B(2, {{2, 2}}), true},
        {"other colour", B(1, {{2, 1}}), B(2, {{3, 2}}), false},
        {"hidden flags play no part", B(1, {{2, 1, true}}), B(2, {{2, 2, true}}), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MutableBottle(c.from).CanPourTo(MutableBottle(c.to)), c.allowed) << c.name;
}

// The first unit leaves half of colour 3 on top. The second removes that layer and reveals colour
// 2, while colour 1 at the bottom stays hidden.
TEST(BottleRules, PouringOutAWholeLayerRevealsTheOneBelowOnly) {
    MutableBottle bottle(B(1, {{1, 1, true}, {2, 1, true}, {3, 2}}));
    bottle.PourOutTopWater(1);  // partial: nothing revealed
    EXPECT_TRUE(bottle.GetWater()[1].IsHidden());
    bottle.PourOutTopWater(1);
    ASSERT_EQ(bottle.LayerCount(), 2u);
    EXPECT_FALSE(bottle.GetTopWater().IsHidden());
    EXPECT_TRUE(bottle.GetWater()[0].IsHidden());
    bottle.PourOutTopWater(1);
    bottle.PourOutTopWater(1);
    EXPECT_TRUE(bottle.IsEmpty());
}

// The bottle holds 2 of 4 units, so the top layer and the free room are both 2 and an amount of 3
// exceeds either. A refused call leaves the volume unchanged.
TEST(BottleRules, PouringRefusesMoreThanTheLayerOrTheRoomAndNegativeAmounts) {
    MutableBottle bottle(B(1, {{1, 2}}));
    EXPECT_THROW(bottle.PourOutTopWater(3), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(bottle.PourInTopWater(3), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(bottle.PourOutTopWater(-1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(bottle.PourInTopWater(-1), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(bottle.GetWaterVolume(), 2);
    try {
        bottle.PourOutTopWater(3);
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "topWater.Volume(2) < volume(3)");
    }
    try {
        bottle.PourInTopWater(3);
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "emptyVolume(2) < pouringVolume(3)");
    }
    bottle.PourInTopWater(2);
    EXPECT_EQ(bottle.LayerCount(), 1u) << "water merges into the top layer";
    EXPECT_EQ(bottle.GetTopWater().Volume(), 4);
}

// Two units fill the current capacity of 2, so one more is refused even though the largest
// capacity is 4.
TEST(BottleRules, AddWaterRefusesWaterBeyondTheCapacity) {
    MutableBottle bottle(1, 2, 4);
    bottle.AddWater(MutableWater(1, 1, 2, false));
    EXPECT_THROW(bottle.AddWater(MutableWater(2, 1, 1, false)), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(MutableBottle(1, 1, 1).GetTopWater(), Platform::InvalidOperationException);
}

TEST(BottleRules, FullnessAndColourTests) {
    // An extra bottle grown to 2 holding 2 units of one colour: full, but not full of one colour.
    MutableBottle extra(B(9, {{1, 2}}, 2, 4));
    EXPECT_TRUE(extra.IsFull());
    EXPECT_FALSE(extra.IsFullOnlyOneWaterColor());
    // The mutable bottle measures fullness against its current capacity of 2, the immutable one
    // against the largest, 4.
    EXPECT_FALSE(extra.ToImmutable().IsFull());
    EXPECT_TRUE(MutableBottle(B(1, {})).HasOnlyOneWaterColor());
    EXPECT_TRUE(MutableBottle(B(1, {{3, 1}, {3, 2}})).HasOnlyOneWaterColor());
    EXPECT_FALSE(MutableBottle(B(1, {{3, 1}, {4, 2}})).HasOnlyOneWaterColor());
    EXPECT_TRUE(MutableBottle(B(1, {{3, 1}, {3, 3}})).IsFullOnlyOneWaterColor());
    EXPECT_TRUE(MutableBottle(B(1, {{3, 1, true}})).HasHiddenContent());
}

// Equality and hash use the id alone, so tests that care about the content must compare layers
// instead of bottles.
TEST(BottleRules, ValuesAreEqualByIdAndCopiesAreDeep) {
    EXPECT_EQ(Water(1, 2, 3, false), Water(1, 5, 1, true));
    EXPECT_EQ(B(1, {{1, 1}}), B(1, {{2, 3}}));
    EXPECT_EQ(std::hash<Bottle>{}(B(7, {{1, 1}})), std::hash<Bottle>{}(B(7, {})));
    EXPECT_EQ(Water(1, 2, 3, true).ToString(), "'1', '2', '3', 'True'");
    // B numbers layers as ten times the bottle id plus the position, which gives 40 and 41 here.
    EXPECT_EQ(B(4, {{1, 1}, {2, 2}}).ToString(), "'4', '4', ''40', '1', '1', 'False', '41', '2', '2', 'False''");
    EXPECT_EQ(LightbulbHint(B(3, {}), B(5, {})).ToString(), "3 => 5");

    MutableBottle original(B(1, {{1, 1}, {2, 1}}));
    MutableBottle copy = original.Clone();
    copy.PourOutTopWater(1);
    EXPECT_EQ(original.LayerCount(), 2u);
    EXPECT_EQ(copy.LayerCount(), 1u);
    EXPECT_THROW(B(1, {}).GetTopWater(), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace GameTests
