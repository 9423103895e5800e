/*
 * Pins down the delivery rules of the sources and the lifetime rules of their subscriptions. A
 * DataSource keeps its last value and replays it to a new subscriber, while an EventsSource passes
 * on later values only. Values accepted during a delivery wait in a queue, and the rules must
 * survive receivers that throw, subscribe or dispose in the middle of one. CompositeDisposable
 * groups the handles that Subscribe returns, and Optional tells a present value from an absent
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "Engine/Scripts/Flow/CompositeDisposable.h"
#include "Engine/Scripts/Flow/EventsSource.h"
#include "Engine/Scripts/Flow/Generic/DataSource.h"
#include "Engine/Scripts/Flow/Optional.h"

using namespace Korvashane::Engine::Flow;
using Korvashane::Engine::Flow::Generic::DataSource;

namespace {

// Collects calls from several receivers in one list, so a test can check their order as well as
// their values.
struct Recorder {
    std::vector<std::string> calls;
    // The receiver keeps a pointer to this recorder, which must therefore be alive whenever a
    // source calls it. Name "a" and value 7 are logged as "a7".
    Receiver<int> Named(const std::string& name) {
        return [this, name](int v) { calls.push_back(name + std::to_string(v)); };
    }
};

}  // namespace

TEST(DataSourceTests, ReplaysTheHeldValueOnlyWhenOneIsHeld) {
    DataSource<int> withDefault(7);
    DataSource<int> empty;
    Recorder r;
    withDefault.Subscribe(r.Named("a"));
    empty.Subscribe(r.Named("b"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a7"}));
    empty.Accept(3);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a7", "b3"}));
}

TEST(DataSourceTests, ReentrantEmissionIsQueuedAndDeliveredInOrder) {
    DataSource<int> source;
    std::vector<std::string> calls;
    int heldAfterNested = -1;
    source.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        if (v == 1) {
            // The nested value waits until both receivers have seen 1. Delivered at once, it would
            // reach the second receiver before 1 did.
            source.Accept(2);
            heldAfterNested = source.GetValue();
        }
    });
    source.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    source.Accept(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "first2", "second2"}));
    // Queuing 2 does not yet change the held value; that happens when the delivery of 2 begins.
    EXPECT_EQ(heldAfterNested, 1);
    EXPECT_EQ(source.GetValue(), 2);
}

TEST(DataSourceTests, SubscribingDuringDeliveryReplaysTheCurrentValueOnce) {
    DataSource<int> source;
    Recorder r;
    std::shared_ptr<IDisposable> late;
    source.Subscribe([&](int) {
        // The check on late stops the value 6 from adding a second registration. The new receiver
        // must get 5 exactly once, not from the replay and again from the delivery in progress.
        if (!late) late = source.Subscribe(r.Named("late"));
    });
    source.Accept(5);
    source.Accept(6);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"late5", "late6"}));
}

TEST(DataSourceTests, DisposingDuringDeliveryStopsLaterValuesOnly) {
    DataSource<int> source;
    Recorder r;
    std::shared_ptr<IDisposable> second;
    source.Subscribe([&](int v) {
        if (v == 1) second->Dispose();
    });
    // Assigned before the first Accept, because the receiver above dereferences it when 1 arrives.
    // That delivery still reaches the disposed receiver; 2 does not.
    second = source.Subscribe(r.Named("second"));
    source.Accept(1);
    source.Accept(2);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"second1"}));
}

TEST(DataSourceTests, DoubleDisposeRemovesOneRegistrationOnly) {
    DataSource<int> source;
    Recorder r;
    auto receiver = r.Named("x");
    auto first = source.Subscribe(receiver);
    auto second = source.Subscribe(receiver);
    first->Dispose();
    // The same receiver is registered twice, so a repeated Dispose that searched for it again
    // would remove the other registration and x1 would be missing.
    first->Dispose();
    source.Accept(1);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"x1"}));
    second->Dispose();
    source.Accept(2);
    EXPECT_EQ(r.calls.size(), 1u);
}

TEST(DataSourceTests, AbsentReceiverGetsAHandleAndNothingIsCalled) {
    DataSource<int> source(4);
    // An absent receiver is not registered, yet the caller gets a real handle and can dispose it
    // without a null check.
    auto handle = source.Subscribe(nullptr);
    ASSERT_NE(handle, nullptr);
    handle->Dispose();
    EXPECT_EQ(source.Emitter().Count(), 0u);
}

TEST(DataSourceTests, ClearDropsTheValueWithoutNotifying) {
    DataSource<int> source(4);
    int calls = 0;
    source.Subscribe([&](int) { ++calls; });
    source.Clear();
    // The one call is the replay at subscription; Clear adds none.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(source.HasValue());
    EXPECT_EQ(source.GetValueOrDefault(9), 9);
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
    try {
        source.GetValue();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "no value");
    }
}

TEST(DataSourceTests, ThrowingReceiverLeavesTheSourceUsableAndKeepsQueuedValues) {
    DataSource<int> source;
    std::vector<int> seen;
    source.Subscribe([&](int v) {
        if (v == 1) {
            source.Accept(2);
            throw std::runtime_error("receiver failed");
        }
        seen.push_back(v);
    });
    // The exception reaches the caller of Accept, and 2 stays queued while 1 remains the held
    // value. The next Accept delivers 2 before its own 3.
    EXPECT_THROW(source.Accept(1), std::runtime_error);
    EXPECT_EQ(source.GetValue(), 1);
    source.Accept(3);
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

TEST(DataSourceTests, ThrowingReceiverInReplayStaysRegistered) {
    DataSource<int> source(1);
    int calls = 0;
    // The exception replaces the returned handle, but the receiver stays registered, so the next
    // Accept calls it again and brings calls to 2.
    EXPECT_THROW(source.Subscribe([&](int) {
        ++calls;
        throw std::runtime_error("replay failed");
    }),
                 std::runtime_error);
    EXPECT_THROW(source.Accept(2), std::runtime_error);
    EXPECT_EQ(calls, 2);
}

TEST(DataSourceTests, PayloadLessFormReplaysThatItFired) {
    DataSource<> source;
    int early = 0, late = 0;
    source.Subscribe([&] {
        ++early;
        // The condition limits the nesting to one extra firing; without it each delivery would
        // queue another and Accept would never finish.
        if (early == 1) source.Accept();
    });
    source.Accept();
    EXPECT_EQ(early, 2);
    source.Subscribe([&] { ++late; });
    EXPECT_EQ(late, 1);
    // Clear forgets that the source fired, so the next subscriber gets no replay and late stays at
    // 1.
    source.Clear();
    source.Subscribe([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST(EventsSourceTests, SubscriberSeesOnlyLaterValues) {
    EventsSource<int> source;
    source.Accept(1);
    source.Accept(2);
    source.Accept(3);
    std::vector<int> seen;
    source.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());
    source.Accept(4);
    EXPECT_EQ(seen, (std::vector<int>{4}));
}

TEST(EventsSourceTests, ThrowingReceiverDoesNotJamTheSource) {
    EventsSource<> source;
    int calls = 0;
    source.Subscribe([&] {
        // The counter rises before the throw, so the failed call is included in the final 2.
        if (++calls == 1) throw std::runtime_error("first fails");
    });
    EXPECT_THROW(source.Accept(), std::runtime_error);
    source.Accept();
    EXPECT_EQ(calls, 2);
}

TEST(SubscriptionTests, DisposingAfterTheSourceIsGoneIsHarmless) {
    std::shared_ptr<IDisposable> handle;
    {
        DataSource<int> source;
        // The handle outlives the source, which is destroyed at the end of this block, so Dispose
        // must cope with a source that no longer exists.
        handle = source.Subscribe([](int) {});
    }
    handle->Dispose();
}

TEST(CompositeDisposableTests, SkipsAbsentHandlesAndIgnoresAddsAfterDispose) {
    DataSource<int> source;
    int calls = 0;
    auto h1 = source.Subscribe([&](int) { ++calls; });
    auto h2 = source.Subscribe([&](int) { ++calls; });
    CompositeDisposable bag;
    bag.Add(h1, nullptr, h2);
    EXPECT_EQ(bag.Length(), 2u);
    bag.Dispose();
    auto h3 = source.Subscribe([&](int) { ++calls; });
    // A disposed bag neither keeps the handle nor disposes it: h3 stays subscribed and makes the
    // single call counted below.
    bag.Add(h3);
    EXPECT_EQ(bag.Length(), 0u);
    source.Accept(1);
    EXPECT_EQ(calls, 1);
}

TEST(CompositeDisposableTests, ClearDisposesAndTheBagStaysUsable) {
    EventsSource<int> source;
    int calls = 0;
    CompositeDisposable bag;
    bag.Add(source.Subscribe([&](int) { ++calls; }));
    bag.Clear();
    source.Accept(1);
    bag.Add(source.Subscribe([&](int) { ++calls; }));
    source.Accept(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bag.Length(), 1u);
    EXPECT_FALSE(bag.IsDisposed());
}

TEST(OptionalTests, FactoriesTellAbsentFromPresent) {
    std::shared_ptr<int> none;
    // Of counts even a null pointer as a present value, whereas OfNullable turns it into an absent
    // one.
    EXPECT_TRUE(Optional<>::Of(none).HasValue());
    EXPECT_FALSE(Optional<>::OfNullable(none).HasValue());
    EXPECT_TRUE(Optional<>::OfNullable(std::make_shared<int>(3)).HasValue());
    EXPECT_EQ(Optional<>::Empty<int>().Get(), 0);
    EXPECT_FALSE(Optional<>::Empty().HasValue());
    EXPECT_EQ(Optional<>::Of(5).Get(), 5);
}

TEST(DataSourceTests, ReceiverAddedToTheEmitterDirectlyGetsNoReplay) {
    DataSource<int> source(1);
    std::vector<int> seen;
    // Kept in a variable because Remove needs the same receiver that Add was given. If the held
    // value were updated after delivery, the result would be 2 * 10 + 1 = 21.
    Receiver<int> direct = [&](int v) { seen.push_back(v * 10 + source.GetValue()); };
    source.Emitter().Add(direct);
    EXPECT_TRUE(seen.empty());
    source.Accept(2);
    EXPECT_EQ(seen, (std::vector<int>{22}));  // the held value is already the delivered one
    source.Emitter().Remove(direct);
    source.Accept(3);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(SubscriptionTests, RegisteringFromSeveralThreadsLosesNoReceiver) {
    EventsSource<int> source;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread appends to its own inner vector and the
    // source is the only object they contend for.
    std::vector<std::vector<std::shared_ptr<IDisposable>>> handles(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 250; ++i) handles[static_cast<std::size_t>(t)].push_back(source.Subscribe([](int) {}));
            for (int i = 0; i < 100; ++i) handles[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)]->Dispose();
        });
    }
    for (auto& thread : threads) thread.join();
    // Each of the 4 threads adds 250 receivers and removes 100, which leaves 4 * 150 = 600.
    EXPECT_EQ(source.Emitter().Count(), 600u);
}

namespace {

struct ActionDisposable final : IDisposable {
    std::function<void()> action;
    int disposed = 0;
    void Dispose() override {
        // Counted before the action runs, so a disposal that throws is still recorded.
        ++disposed;
        if (action) action();
    }
};

}  // namespace

TEST(CompositeDisposableTests, AHandleThatAddsOrFailsWhileClearedLeavesTheBagSound) {
    CompositeDisposable bag;
    auto late = std::make_shared<ActionDisposable>();
    auto adding = std::make_shared<ActionDisposable>();
    adding->action = [&] { bag.Add(late); };
    auto plain = std::make_shared<ActionDisposable>();
    bag.Add(adding, plain);
    bag.Clear();
    EXPECT_EQ(adding->disposed, 1);
    EXPECT_EQ(plain->disposed, 1);
    // Added during the clear: kept, not yet disposed.
    ASSERT_EQ(bag.Length(), 1u);
    EXPECT_EQ(*bag.begin(), late);
    EXPECT_EQ(late->disposed, 0);

    auto failing = std::make_shared<ActionDisposable>();
    failing->action = [] { throw std::runtime_error("dispose failed"); };
    auto after = std::make_shared<ActionDisposable>();
    CompositeDisposable other;
    other.Add(failing, after);
    // The failure stops the clear: the handle after it is not disposed, and both handles stay in
    // the bag.
    EXPECT_THROW(other.Clear(), std::runtime_error);
    EXPECT_EQ(after->disposed, 0);
    EXPECT_EQ(other.Length(), 2u);
}
