/*
 * Checks when a debounced source delivers and which value it picks, using 5 ms frames and exact
 * times in milliseconds. Values enter through Accept, pass the debouncer's timer and land in a
 * list with the time of delivery. By default the first value goes out at once and the latest later
 * one at the end of the period; in trailing mode only the latter happens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Scripts/Flow/DebounceSourceExtention.h"
#include "Engine/Scripts/Flow/EventsSource.h"
#include "Engine/Scripts/Flow/Generic/DataSource.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace Korvashane::Engine::Flow;

namespace {

struct Delivery {
    int value;
    double at;
    bool operator==(const Delivery&) const = default;
};

class DebounceTests : public TestSupport::FrameFixture {
protected:
    Receiver<int> Record() {
        // Captures the fixture, so a subscription using this receiver must not deliver after the
        // fixture is gone.
        return [this](int v) { deliveries.push_back({v, Now()}); };
    }
    // Rounded to whole milliseconds because summed 5 ms steps carry floating-point error, and the
    // deliveries are compared for equality.
    double Now() const { return std::round(Platform::Time::RealtimeSinceStartup() * 1000.0); }
    // Steps 5 ms frames for that many milliseconds.
    void Run(int milliseconds) {
        // Integer division drops a remainder: Run(12) would step two frames, 10 ms.
        for (int i = 0; i < milliseconds / 5; ++i) Frame(0.005);
    }

    std::shared_ptr<EventsSource<int>> source = std::make_shared<EventsSource<int>>();
    std::vector<Delivery> deliveries;
};

}  // namespace

TEST_F(DebounceTests, EmitAsapDeliversTheFirstAtOnceAndTheLatestAfterThePeriod) {
    auto handle = Debounce(source, 60)->Subscribe(Record());
    source->Accept(1);
    Run(5);
    source->Accept(2);
    Run(5);
    source->Accept(3);
    Run(200);
    // 2 arrives at 5 ms and is replaced by 3 at 10 ms; the period that began at 0 delivers 3 at
    // 60.
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{1, 0}, {3, 60}}));
}

TEST_F(DebounceTests, TrailingModeDeliversOnlyTheLatestOnePeriodAfterTheFirst) {
    auto handle = Debounce(source, 60, false)->Subscribe(Record());
    source->Accept(1);
    Run(5);
    source->Accept(2);
    Run(5);
    source->Accept(3);
    Run(200);
    // Later values replace the pending one but do not restart the period, so delivery stays at 60
    // and does not move to 70.
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{3, 60}}));
}

TEST_F(DebounceTests, SteadyStreamIsDeliveredAboutOncePerPeriod) {
    auto handle = Debounce(source, 60)->Subscribe(Record());
    for (int i = 0; i < 50; ++i) {
        source->Accept(i);
        Run(20);
    }
    Run(200);
    // 50 values 20 ms apart span 1000 ms, about 17 periods of 60 ms. The range allows for where
    // the edges fall.
    ASSERT_GE(deliveries.size(), 16u);
    ASSERT_LE(deliveries.size(), 18u);
    for (std::size_t i = 1; i < deliveries.size(); ++i) EXPECT_GE(deliveries[i].at - deliveries[i - 1].at, 60);
    EXPECT_EQ(deliveries.back().value, 49);
}

TEST_F(DebounceTests, DisposeDuringAPeriodDeliversNothingMore) {
    auto handle = Debounce(source, 60)->Subscribe(Record());
    source->Accept(1);
    source->Accept(2);
    // 1 has gone out and 2 is waiting for the period to end; disposing drops it.
    handle->Dispose();
    source->Accept(3);
    Run(200);
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{1, 0}}));
}

TEST_F(DebounceTests, SubscriptionsKeepSeparateTimersAndReplayStartsARun) {
    auto replaying = std::make_shared<Generic::DataSource<int>>(7);
    auto debounced = Debounce(replaying, 60);
    auto first = debounced->Subscribe(Record());
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{7, 0}}));
    Run(30);
    auto second = debounced->Subscribe(Record());
    EXPECT_EQ(deliveries.size(), 2u);
    replaying->Accept(8);
    Run(200);
    // Each subscription gets the replayed 7 when it joins, at 0 and at 30. The 8 accepted at 30
    // then waits for each one's own period: 0 + 60 and 30 + 60.
    EXPECT_EQ(deliveries, (std::vector<Delivery>{{7, 0}, {7, 30}, {8, 60}, {8, 90}}));
}

TEST_F(DebounceTests, FailingReceiverIsLoggedAndTheSubscriberRecovers) {
    TestSupport::LogCapture log;
    int calls = 0;
    auto handle = Debounce(source, 60)->Subscribe([&](int v) {
        ++calls;
        if (v == 1) throw std::runtime_error("receiver broke");
    });
    EXPECT_NO_THROW(source->Accept(1));
    EXPECT_TRUE(log.Contains("receiver broke"));
    // Lets the period that the failed delivery opened run out, so that 2 goes out at once.
    Run(100);
    source->Accept(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(DebounceTests, AReceiverMayDisposeItsOwnSubscription) {
    std::shared_ptr<IDisposable> handle;
    auto log = std::make_shared<std::vector<int>>();
    for (bool emitAsap : {true, false}) {
        log->clear();
        // The handle is captured by reference because it is assigned only when Subscribe returns.
        // The list is shared by value, so using it after Dispose also checks that the receiver's
        // captures survive their own call.
        handle = Debounce(source, 60, emitAsap)->Subscribe([&handle, log](int v) {
            handle->Dispose();
            log->push_back(v);
        });
        source->Accept(1);
        source->Accept(2);
        Run(200);
        source->Accept(3);
        Run(200);
        // Immediate mode delivers 1 and is disposed there, so 2 is never seen; trailing mode first
        // delivers at the end of the period, when 2 has replaced 1.
        EXPECT_EQ(*log, (std::vector<int>{emitAsap ? 1 : 2})) << emitAsap;
    }
}
