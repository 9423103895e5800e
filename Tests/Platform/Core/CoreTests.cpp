/*
 * Checks the base services that the frame loop rests on: signals, exceptions, frame phases, time,
 * the main thread's queue and the log. The loop tests drive everything by hand: Frame moves the
 * clock and runs one frame, while Wait moves the clock alone. Time, loop and queue are reached
 * through static calls, so tests share them and those that change a setting have to mind what they
 * leave behind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Signal.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace Platform;

TEST(Signal, ReceiverRemovedDuringDeliveryIsNotCalledAgain) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Connection second;
    // On the first emit this handler removes the second before its turn and adds a late one, which
    // must wait for the next emit. It is disconnected before that, so only "late 2" follows "first
    // 1".
    auto first = signal.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Disconnect();
        signal.Connect([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = signal.Connect([&](int v) { calls.push_back("second " + std::to_string(v)); });
    signal.Emit(1);
    first.Disconnect();
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late 2"}));
}

TEST(Signal, ScopedConnectionDisconnectsWhenItGoesAway) {
    Signal<> signal;
    int calls = 0;
    {
        ScopedConnection c = signal.Connect([&] { ++calls; });
        signal.Emit();
    }
    signal.Emit();
    EXPECT_EQ(calls, 1);
}

TEST(Exceptions, AggregateKeepsItsInnerFailures) {
    AggregateException e(std::make_exception_ptr(TimeoutException("slow")));
    ASSERT_EQ(e.InnerExceptions().size(), 1u);
    // The inner failure is kept as an exception pointer, so rethrowing it gives back the original
    // type, and its text also shows in the message of the aggregate.
    EXPECT_THROW(std::rethrow_exception(e.InnerException()), TimeoutException);
    EXPECT_NE(std::string(e.what()).find("slow"), std::string::npos);
}

class LoopTest : public TestSupport::FrameFixture {};

TEST_F(LoopTest, PhasesRunInOrderAndAThrowingHandlerDoesNotStopTheFrame) {
    TestSupport::LogCapture log;
    std::vector<std::string> order;
    // The handlers are connected in another order than their phases, so the result can only come
    // from the phases.
    ScopedConnection a = Loop::On(FramePhase::EndOfFrame, [&] { order.push_back("end"); });
    ScopedConnection b = Loop::On(FramePhase::Update, [&] {
        order.push_back("update");
        throw InvalidOperationException("boom");
    });
    ScopedConnection c = Loop::On(FramePhase::LateUpdate, [&] { order.push_back("late"); });
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "late", "end"}));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
}

// Scaled time adds 0.5 * 1 and 1.0 * 0.5, giving 1.0, while real time adds 0.5 and 1.0, giving
// 1.5. The wait brings real time to 3.5 but counts no frame.
TEST_F(LoopTest, TimeFollowsTheStepsAndTheScale) {
    Frame(0.5);
    Time::SetTimeScale(0.5);
    Frame(1.0);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), 1.0);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 1.0);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.5);
    Wait(2);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 3.5);
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST_F(LoopTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    bool ranOnMain = false;
    std::thread worker([&] {
        EXPECT_FALSE(MainThread::IsCurrent());
        MainThread::Post([&] { ranOnMain = MainThread::IsCurrent(); });
    });
    // Once the worker has ended, its post is surely in the queue, so the single frame below must
    // run it.
    worker.join();
    EXPECT_FALSE(ranOnMain);
    Frame();
    EXPECT_TRUE(ranOnMain);
}

TEST_F(LoopTest, AThrowingHandlerDoesNotSkipTheOtherHandlersOfItsPhase) {
    TestSupport::LogCapture log;
    std::vector<std::string> order;
    ScopedConnection a = Loop::On(FramePhase::Update, [&] { order.push_back("first"); });
    ScopedConnection b = Loop::On(FramePhase::Update, [&] { throw InvalidOperationException("broken module"); });
    ScopedConnection c = Loop::On(FramePhase::Update, [&] { order.push_back("third"); });
    Frame();
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "first", "third"}));
    // One entry for each of the two frames: a handler that throws stays connected and is called
    // again.
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
}

// The first frame has no earlier one to measure from and gets 0, the second gets the 0.25 waited.
// A fixed delta of 0.5 then wins over the 3 seconds waited, so the total is 0.75.
TEST_F(LoopTest, RunFrameTakesTheFixedDeltaOrTheClockSinceTheLastFrame) {
    Loop::RunFrame();
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), 0.0);
    Wait(0.25);
    Loop::RunFrame();
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), 0.25);
    Loop::SetFixedDelta(0.5);
    Wait(3);
    Loop::RunFrame();
    Loop::SetFixedDelta(std::nullopt);
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(Time::UnscaledTimeSinceStart(), 0.75);
    EXPECT_EQ(Time::FrameCount(), 3);
}

TEST_F(LoopTest, ResetStartsFramesAgainAndDropsPostedWork) {
    int resets = 0, ran = 0;
    ScopedConnection r = Loop::OnReset().Connect([&] { ++resets; });
    Frames(3);
    Time::SetTimeScale(2);
    // Posted but not yet run when the reset comes; the frame after the reset must not find it.
    MainThread::Post([&] { ++ran; });
    Loop::Reset();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_DOUBLE_EQ(Time::TimeScale(), 1.0);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.0);
    Frame();
    EXPECT_EQ(ran, 0);
}

TEST_F(LoopTest, TimeScaleRefusesNegativeAndUndefinedValues) {
    for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        // Starts from 1 each time, so that the 0 expected below comes from the refused value and
        // not from the round before. A bad scale stops scaled time instead of keeping the old one.
        Time::SetTimeScale(1);
        Time::SetTimeScale(bad);
        EXPECT_DOUBLE_EQ(Time::TimeScale(), 0.0) << bad;
        Frame(0.1);
        EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.0) << bad;
    }
}

TEST_F(LoopTest, LocalNowIsUtcMovedByTheOffset) {
    Time::SetUtcOffsetSeconds(-5 * 3600);
    EXPECT_EQ(Time::LocalNow(), clock->UtcNow() - std::chrono::hours(5));
    // Moving the clock moves both times together; the distance between them stays at five hours.
    Wait(90);
    EXPECT_EQ(Time::UtcNow(), ManualClock::DefaultStart() + std::chrono::seconds(90));
    EXPECT_EQ(Time::LocalNow(), Time::UtcNow() - std::chrono::hours(5));
}

TEST_F(LoopTest, DrainRunsOnlyEarlierWorkAndSurvivesAThrowingAction) {
    TestSupport::LogCapture log;
    std::vector<std::string> order;
    MainThread::Post([&] {
        order.push_back("a");
        MainThread::Post([&] { order.push_back("posted during drain"); });
    });
    MainThread::Post([] { throw InvalidOperationException("bad action"); });
    MainThread::Post([&] { order.push_back("c"); });
    // The count of 3 includes the action that threw. Work posted by a running action is left for
    // later, so one entry is still pending and runs in the next frame; otherwise an action that
    // posts itself again would keep the drain from ending.
    EXPECT_EQ(MainThread::Drain(), 3u);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "bad action"));
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    Frame();
    EXPECT_EQ(order.back(), "posted during drain");
}

TEST(LogTests, AFailingListenerNeverReachesTheCaller) {
    auto id = Log::AddListener([](LogLevel, std::string_view) { throw std::runtime_error("listener broke"); });
    TestSupport::LogCapture log;
    // Turned off only around the one call and turned on again at once, because the setting belongs
    // to the log and not to this test. The listener is removed for the same reason.
    Log::SetStderrEnabled(false);
    EXPECT_NO_THROW(Log::Warning("still written"));
    Log::SetStderrEnabled(true);
    Log::RemoveListener(id);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "still written"));
}
