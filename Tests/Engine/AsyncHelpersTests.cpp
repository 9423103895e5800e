/*
 * Drives transition instructions, task timeouts, token-guarded tasks and the disposable token
 * source through hand-stepped frames. An instruction runs its action once, either when something
 * first waits on it or, if triggered, when both a run request and the trigger have arrived;
 * Complete then releases whoever waits. Awaiting tasks continue inside Complete, whereas routines
 * are polled and resume in the following frame. Several tests drop the last owner from inside a
 * callback, so the order of calls in them matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Scripts/Async/DisposableCancellationTokenSource.h"
#include "Engine/Scripts/Async/TaskRunExtentions.h"
#include "Engine/Scripts/Async/TransitionInstruction.h"
#include "Engine/Scripts/Async/TransitionOperationExtensions.h"
#include "Engine/Scripts/Extentions/TaskExtension.h"
#include "Platform/Async/Async.h"
#include "Platform/Core/Time.h"
#include "Platform/Routines/Routines.h"
#include "Tests/Support/FrameFixture.h"

using namespace Korvashane::Engine::Async;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Routines::Routine;
using Platform::Routines::RoutineRunner;

namespace {

class AsyncHelpersTests : public TestSupport::FrameFixture {};

// Leaves the frame number at which the instruction let the routine go; the caller's -1 stays while
// it is held. The shared pointer is taken by value so that the suspended coroutine owns the
// instruction.
Routine WaitOn(std::shared_ptr<TransitionInstruction> instruction, std::int64_t& resumedFrame) {
    co_yield instruction;
    resumedFrame = Platform::Time::FrameCount();
}

// The task counterpart of WaitOn. The flag and the instruction's owner live as the coroutine needs
// them: the flag in the test body, the pointer in the coroutine itself.
Task<> AwaitInstruction(std::shared_ptr<TransitionInstruction> instruction, bool& done) {
    co_await instruction;
    done = true;
}

}  // namespace

TEST_F(AsyncHelpersTests, RoutineStartsTheInstructionAtOnceAndResumesTheFrameAfterComplete) {
    int runs = 0;
    auto instruction = std::make_shared<TransitionInstruction>(false, [&](TransitionInstruction&) { ++runs; });
    std::int64_t resumed = -1;
    RoutineRunner runner;
    Frame();
    auto startFrame = Platform::Time::FrameCount();
    runner.Start(WaitOn(instruction, resumed));
    // Starting the routine reaches the yield at once, and that yield runs the action without
    // waiting for a frame.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(instruction->IsRunning());
    Frames(3);
    EXPECT_EQ(resumed, -1);
    EXPECT_EQ(runs, 1);
    instruction->Complete();
    EXPECT_FALSE(instruction->IsRunning());
    Frame();
    // Completion comes three frames after the start, and the routine sees it in the next one: 3 +
    // 1 = 4.
    EXPECT_EQ(resumed, startFrame + 4);
}

TEST_F(AsyncHelpersTests, CompletedInstructionNeverHolds) {
    std::int64_t resumed = -1;
    RoutineRunner runner;
    Frame();
    runner.Start(WaitOn(TransitionInstruction::Completed(), resumed));
    // Same frame number as at the start: an instruction that is already complete does not cost the
    // routine a frame.
    EXPECT_EQ(resumed, Platform::Time::FrameCount());
    bool done = false;
    AwaitInstruction(TransitionInstruction::Completed(), done).Forget();
    EXPECT_TRUE(done);
    int handled = 0;
    // Subscribing after completion calls the handler on the spot, so nothing is left to disconnect
    // and the returned connection is already closed.
    auto connection = TransitionInstruction::Completed()->OnCompleted([&](TransitionInstruction&) { ++handled; });
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(connection.IsConnected());
}

TEST_F(AsyncHelpersTests, TriggeredInstructionWaitsForItsTriggerAndRunsOnce) {
    int runs = 0;
    auto instruction = std::make_shared<TransitionInstruction>(true, [&](TransitionInstruction& self) {
        ++runs;
        self.Complete();
    });
    bool done = false;
    auto task = AwaitInstruction(instruction, done);
    // Both requests come before the trigger and must not run the action. They are remembered, but
    // the later trigger still leads to one run, and the Run after it adds none.
    instruction->Run();
    instruction->Run();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(done);
    instruction->ActiveTrigger();
    instruction->Run();
    EXPECT_EQ(runs, 1);
    // No frame has been stepped: the action calls Complete, which continues the awaiting task
    // directly.
    EXPECT_TRUE(done);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(AsyncHelpersTests, RunTwiceCallsTheActionOnceAndHandlersCanLeave) {
    int runs = 0, handled = 0;
    auto instruction = std::make_shared<TransitionInstruction>(false, [&](TransitionInstruction&) { ++runs; });
    auto kept = instruction->OnCompleted([&](TransitionInstruction&) { ++handled; });
    // Adds 100 so that a call to the removed handler could not be mistaken for the kept one: the
    // total would be 101 and not 1.
    auto removed = instruction->OnCompleted([&](TransitionInstruction&) { handled += 100; });
    removed.Disconnect();
    instruction->Run();
    instruction->Run();
    EXPECT_EQ(runs, 1);
    instruction->Complete();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(instruction->IsCompleted());
}

TEST_F(AsyncHelpersTests, CompleteSurvivesAHandlerDroppingTheLastOwner) {
    auto instruction = std::make_shared<TransitionInstruction>();
    int handled = 0;
    // Resets the only shared pointer while Complete is still going through its handlers. Complete
    // has to keep the instruction alive itself, or the second handler would be reached through
    // freed memory.
    instruction->OnCompleted([&](TransitionInstruction&) { instruction.reset(); });
    instruction->OnCompleted([&](TransitionInstruction&) { ++handled; });
    // Called through a raw pointer so that the test holds no extra owner that would hide a
    // lifetime error.
    auto raw = instruction.get();
    raw->Complete();
    EXPECT_EQ(handled, 1);
}

TEST_F(AsyncHelpersTests, TimeoutEndsAfterTheSpanWithoutFailing) {
    TaskCompletionSource<int> never;
    auto limited = TaskRunExtentions::Timeout(never.Task(), std::chrono::seconds(10));
    // At 60 frames a second, 590 frames are about 9.83 s, just short of the span, and 20 more make
    // about 10.17 s.
    Frames(9 * 60 + 50);
    EXPECT_FALSE(limited.IsCompleted());
    Frames(20);
    EXPECT_TRUE(limited.IsCompletedSuccessfully());
    // The limit ends only the wrapper; the task underneath stays pending.
    EXPECT_FALSE(never.Task().IsCompleted());
}

TEST_F(AsyncHelpersTests, TimeoutOverAFailedTaskEndsAtOnceWithoutFailing) {
    auto failed = Task<>::FromException(std::make_exception_ptr(std::runtime_error("sign-in failed")));
    auto limited = TaskRunExtentions::Timeout(failed, std::chrono::seconds(10));
    // Checked without stepping a frame: a task that has already failed ends the wait, and its
    // exception is not passed on. The second half repeats this for a failure that arrives during
    // the wait.
    EXPECT_TRUE(limited.IsCompletedSuccessfully());

    TaskCompletionSource<int> later;
    auto waiting = TaskRunExtentions::Timeout(later.Task(), std::chrono::seconds(10));
    Frame();
    later.SetException(std::make_exception_ptr(std::runtime_error("late failure")));
    Frame();
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST_F(AsyncHelpersTests, RunWithTokenSucceedsOnCompletionAndCancelsAtTheNextYield) {
    Platform::Async::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // A token cancelled beforehand wins even over a task that is already complete.
    EXPECT_TRUE(TaskRunExtentions::RunWithToken(Task<>::CompletedTask(), cancelled.Token()).IsCanceled());

    TaskCompletionSource<int> pending;
    Platform::Async::CancellationTokenSource source;
    auto guarded = TaskRunExtentions::RunWithToken(Task<>(pending.Task()), source.Token());
    auto guardedValue = TaskRunExtentions::RunWithToken(pending.Task(), source.Token());
    Frame();
    EXPECT_FALSE(guarded.IsCompleted());
    source.Cancel();
    // Cancellation is noticed when the guard next checks its token, so a frame has to pass after
    // Cancel.
    Frame();
    EXPECT_TRUE(guarded.IsCanceled());
    EXPECT_TRUE(guardedValue.IsCanceled());

    TaskCompletionSource<int> failing;
    auto plain = TaskRunExtentions::RunWithToken(Task<>(failing.Task()), Platform::Async::CancellationToken::None());
    auto withValue = TaskRunExtentions::RunWithToken(failing.Task(), Platform::Async::CancellationToken::None());
    failing.SetException(std::make_exception_ptr(std::runtime_error("x")));
    Frames(2);
    // The two overloads differ on failure: the one without a result ends successfully, while the
    // one with a value faults, since it has no value to give.
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
    EXPECT_TRUE(withValue.IsFaulted());

    TaskCompletionSource<int> value;
    auto result = TaskRunExtentions::RunWithToken(value.Task(), Platform::Async::CancellationToken::None());
    value.SetResult(5);
    Frames(2);
    EXPECT_EQ(Korvashane::Engine::Extentions::TaskExtension::GetResult(result, -1), 5);
    // The faulted task yields the fallback -1, whereas the finished one above yields its own 5.
    EXPECT_EQ(Korvashane::Engine::Extentions::TaskExtension::GetResult(withValue, -1), -1);
}

TEST_F(AsyncHelpersTests, DisposableSourceReleasesTwiceSafely) {
    DisposableCancellationTokenSource source;
    auto token = source.Token();
    auto linked = source.CreateLinkedTokenSource();
    source.Release();
    // The token and the linked source were taken before Release, and both must see the
    // cancellation although their source is now disposed.
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(linked->Token().IsCancellationRequested());
    EXPECT_TRUE(source.IsDisposed());
    // After the first Release, further Release, Dispose and Cancel calls do nothing; only asking
    // for a token throws.
    source.Release();
    source.Dispose();
    source.Cancel();
    EXPECT_THROW(source.Token(), Platform::ObjectDisposedException);
}

TEST_F(AsyncHelpersTests, FailingRunActionCompletesTheInstructionAndReachesTheStarter) {
    auto instruction = std::make_shared<TransitionInstruction>(
        true, [](TransitionInstruction&) { throw std::runtime_error("animation missing"); });
    bool done = false;
    auto waiter = AwaitInstruction(instruction, done);
    // The exception goes to whoever pulled the trigger, not to the waiter. The instruction still
    // completes, because otherwise the waiter would hang for good.
    EXPECT_THROW(instruction->ActiveTrigger(), std::runtime_error);
    EXPECT_TRUE(instruction->IsCompleted());
    EXPECT_TRUE(done);
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
}

TEST_F(AsyncHelpersTests, RoutineOnATriggeredInstructionStartsAtTheTriggerAndResumesTheFrameAfterComplete) {
    int runs = 0;
    auto instruction = std::make_shared<TransitionInstruction>(true, [&](TransitionInstruction&) { ++runs; });
    std::int64_t resumed = -1;
    RoutineRunner runner;
    Frame();
    runner.Start(WaitOn(instruction, resumed));
    Frames(5);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(instruction->IsRunning());
    // Already allowed to run by the waiting routine: the trigger starts it at once.
    instruction->ActiveTrigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(instruction->IsRunning());
    Frames(2);
    EXPECT_EQ(resumed, -1);
    instruction->Complete();
    // Complete is called between frames, so the count read here is that of the last finished frame
    // and the routine resumes in the one after it.
    auto completedIn = Platform::Time::FrameCount();
    Frame();
    EXPECT_EQ(resumed, completedIn + 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(AsyncHelpersTests, RunActionSurvivesCompletingAndDroppingItsInstruction) {
    std::shared_ptr<TransitionInstruction> instruction;
    auto label = std::make_shared<std::string>("played");
    std::string seen;
    instruction = std::make_shared<TransitionInstruction>(false, [&seen, label](TransitionInstruction& self) {
        // Complete calls the handler below, which drops the last owner while this action is still
        // running. The read of label afterwards works only if Run keeps the action and its
        // captures alive until it returns.
        self.Complete();
        seen = *label;
    });
    instruction->OnCompleted([&](TransitionInstruction&) { instruction.reset(); });
    auto raw = instruction.get();
    raw->Run();
    EXPECT_EQ(seen, "played");
    EXPECT_EQ(instruction, nullptr);
}

TEST_F(AsyncHelpersTests, TimeoutEndsInTheFirstFrameThatReachesTheSpan) {
    TaskCompletionSource<> never;
    // Moves the clock off zero first, so the span has to be measured from the call and not from
    // startup.
    Frame(0.5);
    auto limited = TaskRunExtentions::Timeout(never.Task(), std::chrono::milliseconds(250));
    // 14 frames of 1/60 s are about 233 ms, short of 250; the 15th reaches exactly 250 ms and must
    // end the wait.
    Frames(14, 1.0 / 60);
    EXPECT_FALSE(limited.IsCompleted());
    Frame(1.0 / 60);
    EXPECT_TRUE(limited.IsCompletedSuccessfully());
    // Real time counts, not scaled frame time.
    Platform::Time::SetTimeScale(0);
    auto paused = TaskRunExtentions::Timeout(never.Task(), std::chrono::seconds(1));
    // With scaled time standing still, 59 frames are about 0.98 s of real time and the 60th
    // completes the second.
    Frames(59, 1.0 / 60);
    EXPECT_FALSE(paused.IsCompleted());
    Frame(1.0 / 60);
    EXPECT_TRUE(paused.IsCompletedSuccessfully());
}
