/*
 * Checks a weighted picker that lays its items side by side on the range 0 to 1, each as wide as
 * its share of the total weight, and returns the item under a given value. The tests pass fixed
 * values instead of random ones, so they can pin the borders between ranges, rounding at the upper
 * end, refused input and repeated items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Features/Game/FortuneWheel/ProbabilisticCollection.h"

namespace EconomyTests {
namespace {

using Korvashane::Tessaline::Features::Game::IProbabilisticItem;
using Korvashane::Tessaline::Features::Game::ProbabilisticCollection;

// Weights are relative and need not add up to 1.
struct Item : IProbabilisticItem {
    Item(std::string name, double weight) : name(std::move(name)), weight(weight) {}
    double GetItemProbability() const override { return weight; }
    std::string name;
    double weight;
};
using ItemRef = std::shared_ptr<Item>;
using Collection = ProbabilisticCollection<ItemRef>;

ItemRef Make(const char* name, double weight) { return std::make_shared<Item>(name, weight); }

TEST(ProbabilisticCollectionTests, ValuesFallIntoTheRangeOfTheirItem) {
    auto a = Make("a", 1), b = Make("b", 3);
    auto collection = Collection::FromCollection({a, b});
    struct Case {
        double value;
        ItemRef expected;
    };
    // The total is 4, so a covers 0 up to 0.25 and b the rest. A border belongs to the item that
    // starts there: 0.25 gives b.
    for (const auto& [value, expected] : {Case{0, a}, Case{0.2499, a}, Case{0.25, b}, Case{0.7, b}, Case{1, b}})
        EXPECT_EQ(collection.GetItem(value), expected) << value;
    EXPECT_EQ(collection[0.1], a);
}

TEST(ProbabilisticCollectionTests, AValueOfOneAboveAShortLastRangeGivesTheFirstItem) {
    // Three thirds add up to a hair below 1 in doubles.
    auto a = Make("a", 0.1), b = Make("b", 0.1), c = Make("c", 0.1);
    auto collection = Collection::FromCollection({a, b, c});
    const double end = collection.RangeAt(2).End;
    // If rounding leaves the last range short of 1, a draw of exactly 1.0 lies in no range and
    // falls back to the first item.
    if (end < 1.0)
        EXPECT_EQ(collection.GetItem(1.0), a);
    else
        EXPECT_EQ(collection.GetItem(1.0), c);
    // The end of the last range still belongs to c. The min keeps the argument legal should
    // rounding push the end above 1.
    EXPECT_EQ(collection.GetItem(std::min(end, 1.0)), c);
}

TEST(ProbabilisticCollectionTests, AnItemOfWeightZeroIsNeverChosen) {
    auto a = Make("a", 1), zero = Make("zero", 0), c = Make("c", 1);
    auto collection = Collection::FromCollection({a, zero, c});
    // The steps include exactly 0.5, where the empty range of zero sits between a and c.
    for (int i = 0; i <= 1000; ++i)
        EXPECT_NE(collection.GetItem(i / 1000.0), zero);
}

TEST(ProbabilisticCollectionTests, ASingleItemIsAlwaysChosen) {
    auto only = Make("only", 7.5);
    auto collection = Collection::FromCollection({only});
    for (double value : {0.0, 0.3, 0.999, 1.0})
        EXPECT_EQ(collection.GetItem(value), only);
}

TEST(ProbabilisticCollectionTests, ValuesOutsideZeroToOneAreRefusedNamingTheArgument) {
    auto collection = Collection::FromCollection({Make("a", 1)});
    // Both values lie just outside the range; 0 and 1 themselves are accepted.
    for (double value : {-0.0001, 1.0001}) {
        try {
            collection.GetItem(value);
            ADD_FAILURE() << value << " was accepted";
        } catch (const Platform::ArgumentOutOfRangeException& error) {
            EXPECT_NE(std::string(error.what()).find("randomValue"), std::string::npos);
        }
    }
}

TEST(ProbabilisticCollectionTests, BadWeightsAreRefusedWithTheirMessages) {
    try {
        // Single zero weights are legal, but a total of zero leaves nothing to divide by.
        Collection::FromCollection({Make("a", 0), Make("b", 0)});
        ADD_FAILURE();
    } catch (const Platform::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "items total weight is zero!");
    }
    try {
        // The total here is 4, so a check of the sum alone would let the negative weight through.
        Collection::FromCollection({Make("a", 5), Make("b", -1)});
        ADD_FAILURE();
    } catch (const Platform::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "an item weight cannot be less than zero");
    }
}

TEST(ProbabilisticCollectionTests, GetItemsIsACopyInConstructionOrder) {
    auto a = Make("a", 1), b = Make("b", 2);
    auto collection = Collection::FromCollection({a, b});
    auto items = collection.GetItems();
    EXPECT_EQ(items, (std::vector<ItemRef>{a, b}));
    items.push_back(Make("c", 1));
    EXPECT_EQ(collection.GetItems().size(), 2u);
}

TEST(ProbabilisticCollectionTests, ARepeatedItemKeepsItsFirstPlaceAndTakesItsLastWeight) {
    auto a = Make("a", 1), b = Make("b", 1);
    auto collection = Collection::FromCollection({a, b, a});
    EXPECT_EQ(collection.GetItems(), (std::vector<ItemRef>{a, b}));
    // Two ranges of weight 1 end the first at 0.5. A third range for the repeat would end it at
    // 1/3, and added weights at 2/3.
    EXPECT_DOUBLE_EQ(collection.RangeAt(0).End, 0.5);
}

}  // namespace
}  // namespace EconomyTests
