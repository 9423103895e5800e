/*
 * Tests the building blocks used to compose the program: providers, a mapper, a search helper and
 * the resource loader. The single-instance provider gets most attention, since it must run its
 * factory once even when threads compete, remember an empty result, retry after an exception and
 * refuse to be asked for itself during creation. The loader keeps the outcome of its latest load,
 * which GetResource then returns or explains.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/FrameFixture.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/Mapper.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Core/Extentions/CollectionsExtentions.h"
#include "Vesk/Vesk.Core/Resources/ResourceLoader.h"

namespace {

using namespace Korvashane::Vesk::Core;

TEST(SingleInstance, CreatesOnceAndAnswersTheSameObject) {
    int calls = 0;
    SingleInstanceProvider<std::shared_ptr<int>> single(
        std::make_shared<Factory<std::shared_ptr<int>>>([&] { return std::make_shared<int>(++calls); }));
    auto a = single.Provide();
    auto b = single.Provide();
    EXPECT_EQ(a, b);
    EXPECT_EQ(calls, 1);

    // A plain Provider runs its function on each request: two more calls take the counter from 1
    // to 3.
    Provider<std::shared_ptr<int>> each([&] { return std::make_shared<int>(++calls); });
    EXPECT_NE(each.Provide(), each.Provide());
    EXPECT_EQ(calls, 3);
}

TEST(SingleInstance, EmptyResultCountsAsCreatedAndAFailureIsRetried) {
    int calls = 0;
    SingleInstanceProvider<std::shared_ptr<int>> empty(
        std::make_shared<Factory<std::shared_ptr<int>>>([&] { ++calls; return std::shared_ptr<int>(); }));
    EXPECT_EQ(empty.Provide(), nullptr);
    // Whether the instance exists is tracked apart from its value; testing the pointer for null
    // would run the factory again.
    EXPECT_EQ(empty.Provide(), nullptr);
    EXPECT_EQ(calls, 1);

    int attempts = 0;
    SingleInstanceProvider<std::shared_ptr<int>> flaky(std::make_shared<Factory<std::shared_ptr<int>>>([&] {
        // The first attempt throws and nothing is remembered, so the second runs the factory again
        // and gets 7.
        if (++attempts == 1) throw Platform::InvalidOperationException("not yet");
        return std::make_shared<int>(7);
    }));
    EXPECT_THROW(flaky.Provide(), Platform::InvalidOperationException);
    EXPECT_EQ(*flaky.Provide(), 7);
    EXPECT_EQ(attempts, 2);
}

TEST(SingleInstance, ThreadsRacingForTheInstanceCreateItOnce) {
    std::atomic<int> calls = 0;
    SingleInstanceProvider<std::shared_ptr<int>> single(std::make_shared<Factory<std::shared_ptr<int>>>([&] {
        ++calls;
        // Gives the other threads a chance to arrive while the instance is still being made, where
        // a missing lock would show.
        std::this_thread::yield();
        return std::make_shared<int>(1);
    }));
    std::vector<std::thread> threads;
    // Sized beforehand so that each thread writes its own slot without the vector being resized.
    std::vector<std::shared_ptr<int>> seen(8);
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = single.Provide(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(calls.load(), 1);
    for (auto& s : seen) EXPECT_EQ(s, seen.front());
}

TEST(SingleInstance, AskingItselfWhileCreatingFailsInsteadOfHanging) {
    std::shared_ptr<SingleInstanceProvider<int>> self;
    // The lambda holds self by reference, as the pointer is still empty when the lambda is made.
    // Its inner Provide comes while the outer one is creating; waiting for that to finish would
    // never end, so it must throw.
    self = std::make_shared<SingleInstanceProvider<int>>(std::make_shared<Factory<int>>([&] { return self->Provide() + 1; }));
    EXPECT_THROW(self->Provide(), Platform::InvalidOperationException);
}

TEST(FindNullableSearch, AnswersTheFirstMatchOrNothing) {
    using Korvashane::Vesk::Core::Extentions::CollectionsExtentions;
    std::vector<int> values{1, 4, 6, 8};
    // 4, 6 and 8 all match; the first of them is the answer.
    EXPECT_EQ(CollectionsExtentions::FindNullable(values, [](int v) { return v % 2 == 0; }), 4);
    EXPECT_FALSE(CollectionsExtentions::FindNullable(values, [](int v) { return v > 10; }).has_value());
    EXPECT_FALSE(CollectionsExtentions::FindNullable(std::vector<int>{}, [](int) { return true; }).has_value());
    // An exception from the predicate reaches the caller and is not taken for a mismatch.
    EXPECT_THROW(CollectionsExtentions::FindNullable(values, [](int) -> bool { throw Platform::FormatException(); }),
                 Platform::FormatException);
    Mapper<int, int> twice([](const int& v) { return v * 2; });
    EXPECT_EQ(twice.Map(21), 42);
}

class Resources : public TestSupport::FrameFixture {};

TEST_F(Resources, LoadsATextAssetByPathAndExplainsAMissingOne) {
    ResourceLoader<TextAsset> loader;
    EXPECT_THROW(loader.GetResource(), UnassignedReferenceException);
    auto seed = Platform::Async::RunUntilComplete(loader.Load("Vesk/Database/VeskSqlDatabase"));
    EXPECT_EQ(seed.Name, "VeskSqlDatabase");
    // An SQLite database file starts with these 15 characters, so the text asset carries the raw
    // database file.
    EXPECT_EQ(loader.GetResource().Text.substr(0, 15), "SQLite format 3");

    // Load does not throw for a missing path; it returns a task that has already faulted and holds
    // the exception.
    auto missing = loader.Load("Vesk/Database/Nothing Here");
    ASSERT_TRUE(missing.IsFaulted());
    try {
        std::rethrow_exception(missing.Exception());
    } catch (const UnassignedReferenceException& e) {
        EXPECT_STREQ(e.what(),
                     "Resource at path 'Vesk/Database/Nothing Here' is not present ('False') or\n"
                     "specified asset type is not correct ('False' => requested TextAsset; loaded )!");
    }
    // The failed load replaces the earlier successful one: GetResource no longer returns the
    // database asset and names the new path instead.
    try {
        loader.GetResource();
        FAIL();
    } catch (const UnassignedReferenceException& e) {
        EXPECT_STREQ(e.what(), "Resource at path 'Vesk/Database/Nothing Here' is not loaded yet!");
    }
}

}  // namespace
