/*
 * Checks how work reaches the main thread through MainThreadDispatcher, and what VLog writes.
 * Callers either await a switch inside a coroutine or queue an action, and Frame() from the
 * fixture drains what is waiting. The thread that runs a test is the main thread here, so a worker
 * thread is started wherever a real hop is needed. The last test stands apart and covers the log
 * lines alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadBehaviourMissingException.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace {

using Korvashane::Vesk::Core::MainThreadDispatcher;
using Korvashane::Vesk::Core::SwitchToMainThreadAwaitable;
using Korvashane::Vesk::Core::VLog;

class Dispatcher : public TestSupport::FrameFixture {};

// Runs at once up to the first real suspension. The trail is held by reference and so must outlive
// the task, and the returned id tells which thread ran the part after the switch.
Platform::Async::Task<std::thread::id> HopToMainThread(std::vector<std::string>& trail) {
    trail.push_back("before");
    co_await MainThreadDispatcher::SwitchToMainThread();
    trail.push_back("after");
    co_return std::this_thread::get_id();
}

TEST_F(Dispatcher, SwitchingOnTheMainThreadContinuesInTheSameFrame) {
    std::vector<std::string> trail;
    auto task = HopToMainThread(trail);
    // Completed without a Frame() call, so no suspension took place.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(trail, (std::vector<std::string>{"before", "after"}));
}

TEST_F(Dispatcher, SwitchingFromAWorkerResumesOnTheMainThreadAtTheNextDrain) {
    std::vector<std::string> trail;
    Platform::Async::Task<std::thread::id> task;
    std::thread worker([&] { task = HopToMainThread(trail); });
    // The join orders the worker's write to task and trail before the reads below. By then the
    // worker is gone, so the rest of the coroutine cannot run on it.
    worker.join();
    EXPECT_EQ(trail, std::vector<std::string>{"before"});
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::this_thread::get_id());
    EXPECT_EQ(trail.back(), "after");
}

TEST_F(Dispatcher, CancelledTokenFailsTheAwaitWhenItResumes) {
    Platform::Async::CancellationTokenSource source;
    source.Cancel();
    // The token comes in as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would live in the temporary lambda, which is gone after this statement.
    auto task = [](Platform::Async::CancellationToken token) -> Platform::Async::Task<> {
        co_await SwitchToMainThreadAwaitable(token);
    }(source.Token());
    EXPECT_TRUE(task.IsCanceled() || task.IsFaulted());
}

TEST_F(Dispatcher, QueuedActionsRunInOrderAndActionsQueuedMeanwhileWaitAFrame) {
    std::vector<int> ran;
    MainThreadDispatcher::CallOnUpdate([&] {
        ran.push_back(1);
        MainThreadDispatcher::CallOnUpdate([&] { ran.push_back(3); });
    });
    // Joined before the frame, so 2 is surely queued behind 1. The nested action is queued only
    // while the first batch runs, hence {1, 2} and then {1, 2, 3}.
    std::thread([&] { MainThreadDispatcher::CallOnUpdate([&] { ran.push_back(2); }); }).join();
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    Frame();
    EXPECT_EQ(ran.size(), 3u);  // each action runs once
}

TEST_F(Dispatcher, AFailingActionIsLoggedAndTheBatchGoesOn) {
    TestSupport::LogCapture log;
    bool later = false;
    // Queued ahead of the good action, so the flag can only be set if the exception is caught for
    // each action and not for the batch.
    MainThreadDispatcher::CallOnUpdate([] { throw Platform::InvalidOperationException("broken action"); });
    MainThreadDispatcher::CallOnUpdate([&] { later = true; });
    Frame();
    EXPECT_TRUE(later);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Exception, "broken action"));
}

TEST_F(Dispatcher, UseWithoutTheBehaviourRaises) {
    MainThreadDispatcher::DestroyForTests();
    try {
        MainThreadDispatcher::CallOnUpdate([] {});
        FAIL();
    } catch (const Korvashane::Vesk::Core::MainThreadBehaviourMissingException& e) {
        EXPECT_STREQ(e.what(), "MainThreadBehaviour is missing!");
    }
    EXPECT_THROW(MainThreadDispatcher::MainThreadId(), Korvashane::Vesk::Core::MainThreadBehaviourMissingException);
    // Brings back what DestroyForTests removed. The second call shows that initializing again does
    // no harm.
    MainThreadDispatcher::Initialize();
    MainThreadDispatcher::Initialize();
    EXPECT_EQ(MainThreadDispatcher::MainThreadId(), std::this_thread::get_id());
}

TEST(VLogLines, EveryTextLineCarriesThePrefixAndExceptionsGoAsThemselves) {
    TestSupport::LogCapture log;
    VLog::LogMessage("one");
    VLog::LogPublicMessage("two");
    VLog::LogWarning("three");
    VLog::LogPublicWarning(std::string("four"));
    // The overload for exceptions logs type and message without the prefix, but still at Warning
    // level, while LogError sends its exception at Exception level.
    VLog::LogPublicWarning(Platform::TimeoutException("five"));
    VLog::LogError(Platform::InvalidOperationException("six"));
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "[VLOG] one");
    EXPECT_EQ(lines[1].level, Platform::LogLevel::Message);
    EXPECT_EQ(lines[2].text, "[VLOG] three");
    EXPECT_EQ(lines[3].level, Platform::LogLevel::Warning);
    EXPECT_EQ(lines[4].level, Platform::LogLevel::Warning);
    EXPECT_EQ(lines[4].text, "Platform::TimeoutException: five");
    EXPECT_EQ(lines[5].level, Platform::LogLevel::Exception);
    EXPECT_NE(lines[5].text.find("six"), std::string::npos);
    EXPECT_TRUE(VLog::IsLoggerActive());
}

}  // namespace
