#include <gtest/gtest.h>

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
    EXPECT_THROW(std::rethrow_exception(e.InnerException()), TimeoutException);
    EXPECT_NE(std::string(e.what()).find("slow"), std::string::npos);
}

class LoopTest : public TestSupport::FrameFixture {};

TEST_F(LoopTest, PhasesRunInOrderAndAThrowingHandlerDoesNotStopTheFrame) {
    TestSupport::LogCapture log;
    std::vector<std::string> order;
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
    worker.join();
    EXPECT_FALSE(ranOnMain);
    Frame();
    EXPECT_TRUE(ranOnMain);
}
