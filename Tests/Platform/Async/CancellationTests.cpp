/*
 * Pins down how cancellation travels from a source through its tokens to callbacks, linked sources
 * and delays. Cancelling runs the registered callbacks inside the Cancel call, so most tests check
 * the effect on the very next line, without running a frame. Only the timed cancellation depends
 * on frames moving the fake clock.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Platform/Async/Async.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace Platform;
using namespace Platform::Async;

namespace {

class CancellationTest : public TestSupport::FrameFixture {};

}  // namespace

TEST_F(CancellationTest, TheNoneTokenIsNeverCancelled) {
    auto token = CancellationToken::None();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    bool called = false;
    token.Register([&] { called = true; }).Dispose();
    EXPECT_FALSE(called);
}

// The registration handles dropped here do not unregister their callbacks; only an explicit
// Dispose does, as for the one that would add 99. The throwing callback is logged and does not
// keep the next one from running. The second Cancel runs nothing again.
TEST_F(CancellationTest, CallbacksRunOnceInOrderAndLateOnesRunAtOnce) {
    TestSupport::LogCapture log;
    CancellationTokenSource source;
    auto token = source.Token();
    std::vector<int> calls;
    token.Register([&] { calls.push_back(1); });
    token.Register([&] { throw std::runtime_error("callback failed"); });
    auto removed = token.Register([&] { calls.push_back(99); });
    token.Register([&] { calls.push_back(2); });
    removed.Dispose();
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains("callback failed"));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    // The source is already cancelled, so the callback runs inside Register itself.
    token.Register([&] { calls.push_back(3); });
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(CancellationTest, ALinkedSourceIsCancelledWithAnyOfItsParents) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested()) << "cancellation flows from parent to child only";

    // Linking to a parent that is already cancelled gives a source that starts out cancelled.
    auto fromCancelled = CancellationTokenSource::CreateLinkedTokenSource(b.Token());
    EXPECT_TRUE(fromCancelled.IsCancellationRequested());
}

TEST_F(CancellationTest, ADisposedSourceIsUnlinkedAndRefusesItsToken) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    // Taken before Dispose, because a disposed source refuses to hand out its token. This earlier
    // copy can still be queried afterwards.
    auto token = linked.Token();
    linked.Dispose();
    // A second Dispose must do nothing rather than throw.
    linked.Dispose();
    parent.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_TRUE(linked.IsDisposed());
    EXPECT_THROW(linked.Token(), ObjectDisposedException);
    EXPECT_THROW(linked.Cancel(), ObjectDisposedException);
}

TEST_F(CancellationTest, CancelAfterCancelsOnceTheRealTimeHasPassed) {
    CancellationTokenSource source;
    // At 60 frames a second, 0.5 s is reached in frame 30; after 29 frames only about 0.483 s have
    // passed.
    source.CancelAfter(0.5);
    Frames(29);  // 29/60 s
    EXPECT_FALSE(source.IsCancellationRequested());
    Frame();
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(CancellationTest, CancellingADelayCancelsItsTaskAtOnce) {
    CancellationTokenSource source;
    auto delay = Delay(10, source.Token());
    bool canceledInside = false;
    // The lambda outlives the suspension: its captures live in it.
    auto waiterBody = [&]() -> Task<> {
        try {
            co_await delay;
        } catch (const OperationCanceledException&) {
            canceledInside = true;
        }
    };
    auto waiter = waiterBody();
    Frame();
    // No frame runs after this call, so the delay must be cancelled and its waiter resumed before
    // Cancel returns.
    source.Cancel();
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_TRUE(canceledInside);
    EXPECT_TRUE(Delay(1, source.Token()).IsCanceled()) << "an already cancelled token gives a cancelled task";
}
