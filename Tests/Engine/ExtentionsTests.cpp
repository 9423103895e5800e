/*
 * Runs the collection, easing, rounding, string, Unix time, vector and colour helpers on literal
 * inputs and compares their results, mostly at edges such as empty lists, null pointers, NaN and
 * ties. Most checks are independent calls, several of them driven by small case tables. The
 * shuffle and random-pick tests also depend on Platform::Random, which is shared state: they
 * install a scripted source or set a seed first, and the fixture takes the source away again after
 * each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Scripts/Extentions/CollectionsExtentions.h"
#include "Engine/Scripts/Extentions/DateTimeExtension.h"
#include "Engine/Scripts/Extentions/MiscExtentions.h"
#include "Engine/Scripts/Extentions/StringsExtentions.h"
#include "Engine/Scripts/Extentions/VectorsExtentions.h"
#include "Platform/Core/Random.h"

using namespace Korvashane::Engine::Extentions;
using C = CollectionsExtentions;
using V = std::vector<int>;

namespace {

// Answers scripted draws and records every range asked for.
class ScriptedRandom final : public Platform::IRandomSource {
public:
    explicit ScriptedRandom(std::vector<int> answers) : _answers(std::move(answers)) {}
    // The range is recorded even when the script has run out, and min is then the answer. Scripted
    // answers are returned without a bounds check, so a test must script values that fit the
    // ranges it expects.
    std::int32_t Range(std::int32_t min, std::int32_t max) override {
        ranges.emplace_back(min, max);
        return _next < _answers.size() ? _answers[_next++] : min;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
    std::vector<std::pair<int, int>> ranges;

private:
    std::vector<int> _answers;
    std::size_t _next = 0;
};

// The random source is global, so a test that replaces it would affect later ones; this fixture
// pairs the replacement with a reset.
class CollectionsTests : public ::testing::Test {
protected:
    // The source is shared with Platform::Random and also returned, so that a test can read the
    // recorded ranges after the call.
    std::shared_ptr<ScriptedRandom> Script(std::vector<int> answers) {
        auto source = std::make_shared<ScriptedRandom>(std::move(answers));
        Platform::Random::SetSource(source);
        return source;
    }
    void TearDown() override { Platform::Random::SetSource(nullptr); }
};

}  // namespace

TEST_F(CollectionsTests, ElementAccessAnswersTheDefaultOutsideTheList) {
    V list{1, 2, 3};
    EXPECT_EQ(C::Get(list, -1, 9), 9);
    EXPECT_EQ(C::Get(list, 3, 9), 9);
    EXPECT_EQ(C::Get(list, 2, 9), 3);
    EXPECT_EQ(C::GetLast(V{}, 7), 7);
    // The cast gives the null pointer a collection type, which a bare nullptr would not offer to
    // template deduction.
    EXPECT_EQ(C::GetFirst(static_cast<const V*>(nullptr), 5), 5);
    // A set is walked in sorted order, so position 1 of {4, 8} is 8. For the map below, the second
    // argument is a key, not a position.
    EXPECT_EQ(C::Get(std::set<int>{4, 8}, 1, 0), 8);
    EXPECT_EQ(C::Get(std::map<std::string, int>{{"a", 1}}, std::string("b"), -1), -1);
    EXPECT_EQ(C::Size(static_cast<const V*>(nullptr)), 0);
    EXPECT_TRUE(C::IsNullOrEmpty(static_cast<const V*>(nullptr)));
    EXPECT_TRUE(C::IsSingle(V{1}));
}

TEST_F(CollectionsTests, ListOperationsTable) {
    V target{1, 1, 2};
    V deleted = target;
    // One listed 1 removes one occurrence, so {1, 1, 2} becomes {1, 2}. Subtract gives the same
    // result but must leave its input alone, which the check on target confirms.
    C::DeleteAll(deleted, V{1});
    EXPECT_EQ(deleted, (V{1, 2}));
    EXPECT_EQ(C::Subtract(target, V{1}), (V{1, 2}));
    EXPECT_EQ(target, (V{1, 1, 2}));
    // Repeats in the first list survive: both 2s are kept although the second list holds a single
    // 2.
    EXPECT_EQ(C::Intersect(V{1, 2, 2, 3}, V{2, 3}), (V{2, 2, 3}));
    // An empty list answers true even though neither value is in it, while {1} asked for 1 twice
    // answers false.
    EXPECT_TRUE(C::ContainsAll(V{}, 1, 2));
    EXPECT_FALSE(C::ContainsAll(V{1}, 1, 1));
    EXPECT_TRUE(C::ContainsAll(V{3, 1, 2}, 1, 2));
    EXPECT_FALSE(C::ContainsAll(V{3, 1, 2}, 1, 4));
    EXPECT_EQ(C::Reversed(V{1, 2, 3}), (V{3, 2, 1}));
    EXPECT_EQ(C::Sorted(V{3, 1, 2}), (V{1, 2, 3}));
    EXPECT_EQ(C::With(V{1}, 2), (V{1, 2}));
    EXPECT_EQ(C::With(V{1}, V{2, 3}), (V{1, 2, 3}));
    V replaced{5};
    // The 5 already present is not added a second time; 6 is new and goes to the end.
    C::AddOrReplace(replaced, V{5, 6});
    EXPECT_EQ(replaced, (V{5, 6}));
    EXPECT_EQ(C::CountOf(V{1, 2, 1}, 1), 2);
    EXPECT_EQ(C::Filter(V{1, 2, 3, 4}, [](int v) { return v % 2 == 0; }), (V{2, 4}));
    EXPECT_EQ(C::MapTo(V{1, 2}, [](int v) { return std::to_string(v); }), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(C::FindNullable(V{1, 2}, [](int v) { return v > 5; }), std::nullopt);
    EXPECT_THROW(C::FindNullableOrThrow(V{1}, [](int v) { return v > 5; }), Platform::Exception);
    // The sum wraps around instead of throwing or saturating: the largest int plus 1 gives the
    // smallest.
    EXPECT_EQ(C::Sum(V{std::numeric_limits<int>::max(), 1}), std::numeric_limits<int>::min());
    V removing{1};
    C::RemoveLast(removing);
    // The second call meets an empty list and must do nothing.
    C::RemoveLast(removing);
    EXPECT_TRUE(removing.empty());
}

TEST_F(CollectionsTests, GetMaxKeepsTheEarliestOfEqualElements) {
    // Ordering looks at value alone, so the tag can show which of two equal items was chosen.
    struct Item {
        int value;
        int tag;
        bool operator<(const Item& other) const { return value < other.value; }
    };
    auto max = C::GetMax(std::vector<Item>{{1, 0}, {3, 1}, {3, 2}}, Item{0, -1});
    EXPECT_EQ(max.tag, 1);
    EXPECT_EQ(C::GetMax(std::vector<Item>{}, Item{0, -1}).tag, -1);
}

TEST_F(CollectionsTests, ShuffleDrawsDownwardAndMovesEveryElement) {
    V one{1};
    auto script = Script({});
    C::Shuffle(one);
    EXPECT_TRUE(script->ranges.empty());

    // The first draw, 1, swaps positions 2 and 1 and gives {10, 30, 20}; the second, 0, swaps
    // positions 1 and 0 and gives {30, 10, 20}. The upper bound is exclusive, so an element is
    // never swapped with itself.
    script = Script({1, 0});
    V three{10, 20, 30};
    C::Shuffle(three);
    EXPECT_EQ(script->ranges, (std::vector<std::pair<int, int>>{{0, 2}, {0, 1}}));
    EXPECT_EQ(three, (V{30, 10, 20}));

    // With two elements the one draw can only be 0, so the swap is certain whatever the seed.
    Platform::Random::SetSeed(7);
    V two{1, 2};
    C::Shuffle(two);
    EXPECT_EQ(two, (V{2, 1}));
}

TEST_F(CollectionsTests, RandomElementsPickEachPositionOnce) {
    Platform::Random::SetSeed(3);
    // Asking for 9 of 5 yields the five elements once each. Their order is random, so the check
    // sorts them first.
    auto all = C::GetRandomElements(V{1, 2, 3, 4, 5}, 9);
    EXPECT_EQ(C::Sorted(all), (V{1, 2, 3, 4, 5}));
    EXPECT_TRUE(C::GetRandomElements(V{1}, 0).empty());
    EXPECT_EQ(C::GetRandomElement(V{}), 0);
    // The draw covers 0 up to but not including the set's size of 3, and answer 2 selects the
    // third element in sorted order.
    auto script = Script({2});
    EXPECT_EQ(C::GetRandomElement(std::set<int>{4, 5, 6}), 6);
    EXPECT_EQ(script->ranges.front(), (std::pair<int, int>{0, 3}));
}

TEST(MiscExtentionsTests, EasingCurvesTable) {
    struct Case {
        float (*curve)(float);
        float input;
        float expected;
    };
    auto accelDecel = &MiscExtentions::InterpolateAccelerateDeccelerate;
    auto decelAccel = &MiscExtentions::InterpolateDeccelerateAccelerate;
    for (auto c : {Case{accelDecel, 0, 0}, Case{accelDecel, 0.5f, 0.5f}, Case{accelDecel, 1, 1},
                   Case{decelAccel, 0.5f, 0.625f}, Case{decelAccel, 0, 0}, Case{decelAccel, 1, 1},
                   Case{accelDecel, std::nanf(""), 0}, Case{decelAccel, std::nanf(""), 0}}) {
        // A NaN result would fail here too, because no comparison with NaN holds; the NaN rows
        // therefore prove that the curves return 0.
        EXPECT_NEAR(c.curve(c.input), c.expected, 1e-6f) << c.input;
    }
    // At 0.5 the results fit 1 - (1 - x)^2 for decelerating and x^2 for accelerating; the extra
    // argument 2 gives x^4, or 0.0625.
    EXPECT_FLOAT_EQ(MiscExtentions::InterpolateDecelerate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(MiscExtentions::InterpolateAccelerate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(MiscExtentions::InterpolateAccelerate(0.5f, 2), 0.0625f);
    EXPECT_EQ(MiscExtentions::InterpolateDecelerate(std::nanf("")), 0.0f);
}

TEST(MiscExtentionsTests, RoundGoesToTheEvenNeighbourAndBaseZeroRoundsToWhole) {
    struct Case {
        float target, base, expected;
    };
    // The target is divided by the base, rounded with ties to even, and scaled back: 7 / 2 = 3.5
    // goes to 4 and gives 8, while 5 / 2 = 2.5 goes to 2 and gives 4.
    for (auto c : {Case{7, 2, 8}, Case{5, 2, 4}, Case{-5, 2, -4}, Case{7, 0, 7}, Case{2.5f, 0, 2}, Case{3.6f, 0, 4},
                   Case{-7, 2, -8}, Case{14, 5, 15}}) {
        EXPECT_EQ(MiscExtentions::Round(c.target, c.base), c.expected) << c.target << " " << c.base;
    }
}

TEST(StringsExtentionsTests, TextHelpersTable) {
    struct Case {
        std::string input, fileName;
    };
    for (auto c : {Case{"a/b/c.png", "c.png"}, Case{"c.png", "c.png"}, Case{"dir/", ""}, Case{"", ""}, Case{"/x", "x"}}) {
        EXPECT_EQ(StringsExtentions::GetFileName(c.input), c.fileName) << c.input;
    }
    EXPECT_EQ(StringsExtentions::FirstToUpper("hELLO"), "Hello");
    // The first letter takes two bytes in UTF-8, so upper-casing a single byte would not work
    // here.
    EXPECT_EQ(StringsExtentions::FirstToUpper("éCOLE"), "École");
    EXPECT_EQ(StringsExtentions::FirstToUpper(""), "");
}

TEST(StringsExtentionsTests, ToDoubleKeepsTheSignAndIgnoresTheCulture) {
    struct Case {
        const char* input;
        double expected;
    };
    // Currency sign, grouping comma and trailing words are dropped, and a minus counts even with a
    // space before the digits.
    for (auto c : {Case{"$1,234.5", 1234.5}, Case{"-12.25", -12.25}, Case{"- 3", -3}, Case{"0.5 coins", 0.5}}) {
        EXPECT_DOUBLE_EQ(StringsExtentions::ToDouble(c.input), c.expected) << c.input;
    }
    for (auto bad : {"", "abc", "1.2.3", "-"}) {
        EXPECT_THROW(StringsExtentions::ToDouble(bad), Platform::FormatException) << bad;
    }
}

TEST(StringsExtentionsTests, EscapeEmojiReplacesSymbolsAndEachSurrogateUnit) {
    // This code point needs two UTF-16 units, hence two asterisks; the star in the next check fits
    // in one unit and gives one.
    EXPECT_EQ(StringsExtentions::EscapeEmoji("hi \xF0\x9F\x98\x80!"), "hi **!");       // U+1F600
    EXPECT_EQ(StringsExtentions::EscapeEmoji("\xE2\x98\x85 ok"), "* ok");             // U+2605, other symbol
    EXPECT_EQ(StringsExtentions::EscapeEmoji("1\xE2\x83\xA3"), "1*");                 // keycap
    EXPECT_EQ(StringsExtentions::EscapeEmoji("tab\there"), "tab*here");              // control
    EXPECT_EQ(StringsExtentions::EscapeEmoji("caf\xC3\xA9"), "caf\xC3\xA9");          // letters stay
    EXPECT_EQ(StringsExtentions::EscapeEmoji("bad\xFF"), "bad*");
}

TEST(StringsExtentionsTests, AddParameterReplacesInPlaceOrAppendsEncoded) {
    // The replaced parameter keeps its place before b, and the space is encoded as a plus.
    EXPECT_EQ(StringsExtentions::AddParameter("https://x.io/p?a=1&b=2", "a", "v w"), "https://x.io/p?a=v+w&b=2");
    EXPECT_EQ(StringsExtentions::AddParameter("https://x.io/p", "k", "a&b"), "https://x.io/p?k=a%26b");
    // The new b is appended while a is replaced where it stands, and both stay in front of the
    // fragment.
    EXPECT_EQ(StringsExtentions::AddParameters("https://x.io/?a=1#top", std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"a", "3"}}),
              "https://x.io/?a=3&b=2#top");
    EXPECT_THROW(StringsExtentions::AddParameter("not a url", "a", "1"), Platform::FormatException);
}

TEST(DateTimeExtensionTests, UnixSecondsRoundTripAndOutOfRangeIsRefused) {
    for (std::int64_t s : {std::int64_t{0}, std::int64_t{1}, std::int64_t{1700000000}, std::int64_t{4102444799}}) {
        EXPECT_EQ(DateTimeExtension::ToUnixTimestamp(DateTimeExtension::ToDateTime(s)), s);
    }
    // 1.5 seconds before the epoch gives -1, so the fraction is cut towards zero; rounding down
    // would give -2.
    auto beforeEpoch = DateTimeExtension::ToDateTime(0) - std::chrono::milliseconds(1500);
    EXPECT_EQ(DateTimeExtension::ToUnixTimestamp(beforeEpoch), -1);
    EXPECT_THROW(DateTimeExtension::ToDateTime(std::numeric_limits<std::int64_t>::max()),
                 Platform::ArgumentOutOfRangeException);
}

TEST(VectorAndColourTests, NanGuardsAndChannelEdits) {
    float nan = std::nanf("");
    EXPECT_EQ(VectorsExtentions::NanToZero({nan, 1, 2}), Platform::Vector3::Zero());
    // A NaN in y passes through because x is a number. When x is NaN the whole vector is replaced,
    // including its valid components.
    auto onlyXIsTested = VectorsExtentions::NanToOne({1, nan, 2});
    EXPECT_TRUE(onlyXIsTested.x == 1 && std::isnan(onlyXIsTested.y));
    EXPECT_EQ(VectorsExtentions::NanToOne({nan, 5, 5}), Platform::Vector3::One());
    EXPECT_EQ(VectorsExtentions::NanTo360({nan, 0, 0}), Platform::Vector3(360, 360, 360));
    EXPECT_EQ(VectorsExtentions::NanToTinyOne({nan, 0, 0}), Platform::Vector3(0.01f, 0.01f, 0.01f));
    EXPECT_EQ(VectorsExtentions::NanToIdentity(Platform::Quaternion{nan, 0, 0, 0}).w, 1);
    EXPECT_EQ(VectorsExtentions::ToVector3(Platform::Vector2(1, 2), 3), Platform::Vector3(1, 2, 3));
    EXPECT_EQ(VectorsExtentions::WithZ(Platform::Vector3(1, 2, 3), [](float z) { return z * 2; }), Platform::Vector3(1, 2, 6));
    auto colour = MiscExtentions::SetA(Platform::Color(1, 0.5f, 0, 1), [](float a) { return a / 2; });
    EXPECT_EQ(colour, Platform::Color(1, 0.5f, 0, 0.5f));
    // Alpha plays no part: white with alpha 0 still measures 1.
    EXPECT_FLOAT_EQ(MiscExtentions::Lumens(Platform::Color(1, 1, 1, 0)), 1.0f);
    EXPECT_FLOAT_EQ(MiscExtentions::Lumens(Platform::Color(0, 1, 0)), 0.59f);
}
