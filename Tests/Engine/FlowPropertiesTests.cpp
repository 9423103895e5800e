/*
 * Checks how a property and a filter pass values to receivers. A source that holds a value replays
 * it inside Subscribe, and later values arrive through Set, Edit or Accept. Filter wraps a source
 * and forwards the values its predicate accepts, the replay included, and its result can be
 * filtered again. Disposing the handle from Subscribe ends the delivery.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Scripts/Flow/BehaviorProperty.h"
#include "Engine/Scripts/Flow/FilterExtention.h"
#include "Engine/Scripts/Flow/Generic/DataSource.h"

using namespace Korvashane::Engine::Flow;

TEST(BehaviorPropertyTests, ReplaysAndEmitsEqualValuesAgain) {
    BehaviorProperty<int> property(3);
    std::vector<int> seen;
    property.Subscribe([&](int v) { seen.push_back(v); });
    // Equal values are not suppressed: the replay and the two Sets account for the three 3s.
    property.Set(3);
    property.Set(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(property.Get(), 3);
    EXPECT_EQ(static_cast<int>(property), 3);
}

TEST(BehaviorPropertyTests, EditWithAMutatorEmitsTheEditedObject) {
    auto list = std::make_shared<std::vector<int>>(std::vector<int>{1});
    BehaviorProperty<std::shared_ptr<std::vector<int>>> property(list);
    std::vector<std::shared_ptr<std::vector<int>>> seen;
    property.Subscribe([&](const auto& v) { seen.push_back(v); });
    // The mutator changes the shared vector in place and returns nothing, so Edit itself must
    // emit. The two entries in seen are the replay and this edit, and both point to the same
    // object.
    property.Edit([](std::shared_ptr<std::vector<int>>& v) { v->push_back(2); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], list);
    EXPECT_EQ(*list, (std::vector<int>{1, 2}));
}

TEST(BehaviorPropertyTests, EditWithAnEditorSetsItsResultAndRefusesAnAbsentOne) {
    BehaviorProperty<int> property(1);
    property.Edit([](int v) { return v + 10; });
    EXPECT_EQ(property.Get(), 11);
    DynamicProperty<int>::PropertyEditor absent;
    EXPECT_THROW(property.Edit(absent), Platform::ArgumentNullException);
}

TEST(FilterTests, PassesOnlyMatchingValuesIncludingTheReplay) {
    auto source = std::make_shared<Generic::DataSource<int>>(1);
    auto odd = std::make_shared<Generic::DataSource<int>>(3);
    std::vector<int> seen;
    auto even = Filter(source, [](int v) { return v % 2 == 0; });
    auto handle = even->Subscribe([&](int v) { seen.push_back(v); });
    // The source holds 1, which fails the predicate, so the replay is dropped as well.
    EXPECT_TRUE(seen.empty());
    source->Accept(2);
    source->Accept(5);
    source->Accept(8);
    EXPECT_EQ(seen, (std::vector<int>{2, 8}));
    handle->Dispose();
    // 10 would pass the predicate, so an unchanged count shows that the disposal worked.
    source->Accept(10);
    EXPECT_EQ(seen.size(), 2u);
    // The filter is a temporary, but the held 3 is replayed before Subscribe returns.
    Filter(odd, [](int v) { return v == 3; })->Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen.back(), 3);
}

TEST(FilterTests, AbsentPredicateDropsEverything) {
    auto source = std::make_shared<Generic::DataSource<int>>(2);
    int calls = 0;
    Filter(source, FilterFunction<int>())->Subscribe([&](int) { ++calls; });
    source->Accept(4);
    EXPECT_EQ(calls, 0);
}

TEST(FilterTests, WorksOverAPropertyAndChains) {
    auto property = std::make_shared<BehaviorProperty<int>>(4);
    std::vector<int> seen;
    auto big = Filter(property, [](int v) { return v > 2; });
    // The held 4 passes both filters at once. Then 1 fails the first, 5 passes the first but is
    // odd, and 6 passes both.
    auto bigAndEven = Filter(big, [](int v) { return v % 2 == 0; });
    auto handle = bigAndEven->Subscribe([&](int v) { seen.push_back(v); });
    property->Set(1);
    property->Set(5);
    property->Set(6);
    EXPECT_EQ(seen, (std::vector<int>{4, 6}));
}

TEST(FilterTests, AReceiverMayDisposeItsOwnSubscription) {
    // The source must start empty: a replay would run the receiver before handle is assigned, and
    // Dispose would be called on a null pointer.
    auto source = std::make_shared<Generic::DataSource<int>>();
    std::shared_ptr<IDisposable> handle;
    std::vector<int> seen;
    auto log = std::make_shared<std::vector<int>>();
    handle = Filter(source, [](int) { return true; })->Subscribe([&seen, &handle, log](int v) {
        handle->Dispose();
        // The receiver's captures must outlive its own call.
        log->push_back(v);
        seen = *log;
    });
    source->Accept(1);
    source->Accept(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}
