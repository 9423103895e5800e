/*
 * Checks in which frame, phase and thread a suspended coroutine goes on. Loop handlers start waits
 * from chosen phases, and Record notes the frame counter and phase at the moment of resumption.
 * Waits are resumed by the main thread queue phase, so moving the clock alone completes nothing.
 * The remaining tests cover pumping frames until a task ends and what a loop reset does with waits
 * and with resumptions already handed over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Platform/Async/Async.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/FrameFixture.h"

using namespace Platform;
using namespace Platform::Async;

namespace {

class FrameWaitTest : public TestSupport::FrameFixture {};

// A frame of -1 means that the wait has not resumed.
struct Resumed {
    std::int64_t frame = -1;
    FramePhase phase = FramePhase::Input;
    bool inFrame = false;
};

// Runs up to the await inside the call, so the wait is registered before Record returns. The
// result goes through a reference, so the target must outlive the task, also when the task is
// forgotten.
Task<> Record(Task<> wait, Resumed& at) {
    co_await wait;
    at = Resumed{Time::FrameCount(), Loop::CurrentPhase(), Loop::IsInFrame()};
}

}  // namespace

TEST_F(FrameWaitTest, NextFrameResumesInTheFollowingFrameWhereverItIsCalled) {
    Resumed between, fromUpdate, fromQueue, fromEnd;
    auto t1 = Record(NextFrame(), between);
    ScopedConnection update = Loop::On(FramePhase::Update, [&] {
        // The frame check makes this handler start a single wait, in frame 2, although it runs in
        // each frame.
        if (Time::FrameCount() == 2) Record(NextFrame(), fromUpdate).Forget();
    });
    ScopedConnection end = Loop::On(FramePhase::EndOfFrame, [&] {
        if (Time::FrameCount() == 2) Record(NextFrame(), fromEnd).Forget();
    });
    Frame();
    EXPECT_EQ(between.frame, 1);
    EXPECT_EQ(between.phase, FramePhase::MainThreadQueue);
    EXPECT_TRUE(between.inFrame);

    // Awaited from a continuation running in the queue phase: still the next frame.
    // The lambda outlives the suspension: its captures live in it.
    auto t2Body = [&]() -> Task<> {
        co_await NextFrame();
        co_await NextFrame();
        fromQueue.frame = Time::FrameCount();
    };
    auto t2 = t2Body();
    // Runs frames 2 to 4. The first await of t2 resumes in the queue phase of frame 2, and the
    // second must wait for frame 3 rather than be served by the same drain.
    Frames(3);
    EXPECT_EQ(fromUpdate.frame, 3);
    EXPECT_EQ(fromEnd.frame, 3);
    EXPECT_EQ(fromQueue.frame, 3);
}

// The queue phase comes after Update and before LateUpdate. A Yield from Update therefore resumes
// in the same frame, where NextFrame would skip to the following one, and a Yield from LateUpdate
// has to wait for frame 2.
TEST_F(FrameWaitTest, YieldResumesAtTheNextQueuePhase) {
    Resumed fromUpdate, fromLate;
    ScopedConnection update = Loop::On(FramePhase::Update, [&] {
        if (Time::FrameCount() == 1) Record(Yield(), fromUpdate).Forget();
    });
    ScopedConnection late = Loop::On(FramePhase::LateUpdate, [&] {
        if (Time::FrameCount() == 1) Record(Yield(), fromLate).Forget();
    });
    Frames(2);
    EXPECT_EQ(fromUpdate.frame, 1);
    EXPECT_EQ(fromUpdate.phase, FramePhase::MainThreadQueue);
    EXPECT_EQ(fromLate.frame, 2);
}

TEST_F(FrameWaitTest, DelayResumesInTheFirstFrameThatReachesTheRealTime) {
    struct Case {
        double seconds;
        double frameDelta;
        std::int64_t expectedFrame;
    };
    // For 0.25 s at 0.1 s a frame, frame 2 reaches only 0.2 s, so the wait ends in frame 3 at 0.3
    // s. In the first two cases the deltas add up to the delay itself, so rounding must not cost
    // an extra frame.
    for (const auto& c : {Case{1.0, 1.0 / 60, 60}, Case{0.1, 1.0 / 30, 3}, Case{0.25, 0.1, 3}, Case{0.001, 0.5, 1}}) {
        // Starts the frame counter again, since the expected frames are counted from zero in each
        // case.
        Loop::Reset();
        Resumed at;
        auto t = Record(Delay(c.seconds), at);
        while (!t.IsCompleted() && Time::FrameCount() < 1000) Frame(c.frameDelta);
        EXPECT_EQ(at.frame, c.expectedFrame) << c.seconds << " s at " << c.frameDelta;
    }
}

TEST_F(FrameWaitTest, DelayUsesRealTimeNotScaledFrames) {
    Time::SetTimeScale(0);
    auto delay = Delay(0.5);
    Wait(0.5);  // the clock moves without a frame: nothing resumes until a frame runs
    EXPECT_FALSE(delay.IsCompleted());
    Loop::RunFrame();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    // A zero or negative delay gives a finished task without any frame.
    EXPECT_TRUE(Delay(0).IsCompletedSuccessfully());
    EXPECT_TRUE(Delay(-1).IsCompletedSuccessfully());
}

TEST_F(FrameWaitTest, ResetCancelsEveryPendingWait) {
    auto delay = Delay(5);
    auto next = NextFrame();
    Loop::Reset();
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_TRUE(next.IsCanceled());
    Frame();
    auto fresh = NextFrame();
    Frame();
    EXPECT_TRUE(fresh.IsCompletedSuccessfully()) << "waits work again after a reset";
}

TEST_F(FrameWaitTest, SwitchToMainThreadIsImmediateOnTheMainThreadAndQueuedElsewhere) {
    bool ranInline = false;
    // The lambda outlives the suspension: its captures live in it.
    auto onMainBody = [&]() -> Task<> {
        co_await SwitchToMainThread();
        ranInline = true;
    };
    auto onMain = onMainBody();
    EXPECT_TRUE(ranInline);

    std::thread::id resumedOn;
    Task<> fromWorker;
    // The lambda outlives the suspension: its captures live in it.
    auto fromWorkerBody = [&]() -> Task<> {
        co_await SwitchToMainThread();
        resumedOn = std::this_thread::get_id();
    };
    std::thread worker([&] { fromWorker = fromWorkerBody(); });
    // Joining first makes the worker's write to fromWorker visible here and ensures that the
    // coroutine has reached its suspension before a frame drains the queue.
    worker.join();
    EXPECT_FALSE(fromWorker.IsCompleted());
    Frame();
    EXPECT_TRUE(fromWorker.IsCompleted());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(FrameWaitTest, RunUntilCompletePumpsFramesAndRethrows) {
    // The lambda outlives the suspension: its captures live in it.
    auto valueBody = [&]() -> Task<int> {
        co_await Delay(2);
        co_return 5;
    };
    auto value = valueBody();
    EXPECT_EQ(RunUntilComplete(value), 5);
    // Two seconds at 60 frames a second take 120 frames.
    EXPECT_EQ(Time::FrameCount(), 120);

    // Calling the lambda in place works although the lambda is gone after this statement, because
    // it captures nothing that the coroutine could need later.
    auto failing = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("failed late");
    }();
    EXPECT_THROW(RunUntilComplete(failing), std::runtime_error);

    TaskCompletionSource<> never;
    // The frame limit turns a task that does not finish into an exception instead of an endless
    // loop.
    EXPECT_THROW(RunUntilComplete(never.Task(), RunOptions{.maxFrames = 10}), TimeoutException);
}

// Unlike a pending delay, which a reset cancels, this wait already has its result, and only its
// resumption is still queued. The reset must run that resumption, or the waiter would stay
// suspended for good.
TEST_F(FrameWaitTest, AResetRunsResumptionsHandedOverFromOtherThreads) {
    TaskCompletionSource<int> source;
    int value = 0;
    auto waiterBody = [&]() -> Task<> { value = co_await source.Task(); };
    auto waiter = waiterBody();
    std::thread worker([&] { source.SetResult(3); });
    worker.join();
    // The queue is cleared by the reset, but the completed task's awaiter must not be lost.
    Loop::Reset();
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_EQ(value, 3);
}
