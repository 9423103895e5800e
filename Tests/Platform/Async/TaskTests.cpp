/*
 * Covers the life of a task: how a coroutine starts, suspends, resumes and ends, and how its
 * outcome reaches those who await it. Most tests hold a coroutine at a TaskCompletionSource and
 * complete that source by hand. Completing it on the main thread resumes the waiters inside the
 * call, while completing it on another thread leaves them for the next drain of the main thread
 * queue. Further tests cover abandoned sources, forgotten tasks and many completions racing with
 * registration.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Async/Async.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace Platform;
using namespace Platform::Async;

namespace {

class TaskTest : public TestSupport::FrameFixture {};

// The two trace entries show which parts of the body have run: "start" before the await, "resumed"
// after it. The trace is held by reference and must outlive the task.
Task<int> AddAfter(Task<int> input, int amount, std::vector<std::string>& trace) {
    trace.push_back("start");
    int value = co_await input;
    trace.push_back("resumed");
    co_return value + amount;
}

// The message is taken by value, so the coroutine owns a copy; a reference to a caller's temporary
// would dangle by the time it resumes.
Task<> Fail(Task<> wait, std::string message) {
    co_await wait;
    throw std::runtime_error(message);
}

}  // namespace

TEST_F(TaskTest, BodyRunsSynchronouslyUntilItsFirstRealSuspension) {
    std::vector<std::string> trace;
    TaskCompletionSource<int> source;
    auto task = AddAfter(source.Task(), 1, trace);
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    EXPECT_EQ(task.Status(), TaskStatus::Running);

    // Resumes the body inside this call, so the task has ended with 41 + 1 before the next line
    // runs.
    source.SetResult(41);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "resumed"}));
    EXPECT_EQ(task.Status(), TaskStatus::RanToCompletion);
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AwaitingACompletedTaskContinuesWithoutWaiting) {
    std::vector<std::string> trace;
    auto task = AddAfter(Task<int>::FromResult(1), 2, trace);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "resumed"}));
}

TEST_F(TaskTest, ContinuationsRunInTheOrderTheyAwaited) {
    TaskCompletionSource<int> source;
    std::vector<std::string> order;
    // All three coroutines use the captures of this one lambda, so it has to live until the last
    // of them has resumed.
    auto waiter = [&](std::string name) -> Task<> {
        co_await source.Task();
        order.push_back(name);
    };
    auto a = waiter("a");
    auto b = waiter("b");
    auto c = waiter("c");
    EXPECT_TRUE(order.empty());
    source.SetResult(0);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TaskTest, AwaitingAFaultedTaskRethrowsTheOriginalException) {
    TaskCompletionSource<> gate;
    auto failing = Fail(gate.Task(), "broken");
    std::string caught;
    // The lambda outlives the suspension: its captures live in it.
    auto observerBody = [&]() -> Task<> {
        try {
            co_await failing;
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    auto observer = observerBody();
    // One call runs the whole chain: the gate resumes Fail, its exception faults the task, and the
    // observer catches it and ends normally.
    gate.SetResult();
    EXPECT_EQ(caught, "broken");
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(observer.IsCompletedSuccessfully());
    // An exception that was already caught by an awaiter stays in the task and is thrown again for
    // each later reader.
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_EQ(DescribeException(failing.Exception()), "broken");
}

TEST_F(TaskTest, ACoroutineThatThrowsCancellationEndsCanceled) {
    auto task = []() -> Task<int> {
        throw OperationCanceledException();
        // Not reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the call directly instead of ending up in a task.
        co_return 1;
    }();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.Result(), OperationCanceledException);
}

TEST_F(TaskTest, ResultOfAnUnfinishedTaskIsRefused) {
    TaskCompletionSource<int> source;
    // Asking for a result too early throws instead of blocking; blocking the main thread would
    // also stop the frames that might complete the task.
    EXPECT_THROW(source.Task().Result(), InvalidOperationException);
    // A default-constructed task has no work behind it, so even its status is refused.
    EXPECT_THROW(Task<int>().Status(), InvalidOperationException);
}

TEST_F(TaskTest, OnlyTheFirstCompletionOfASourceCounts) {
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetException(std::runtime_error("late")));
    EXPECT_FALSE(source.TrySetCanceled());
    // The plain setters ignore a late completion silently, while the Try forms report it by
    // returning false.
    source.SetResult(3);
    source.SetException(std::runtime_error("ignored"));
    source.SetCanceled();
    EXPECT_EQ(source.Task().Result(), 1);
    EXPECT_TRUE(source.Task().IsCompletedSuccessfully());
}

TEST_F(TaskTest, AnAbandonedSourceCancelsItsTask) {
    Task<int> task;
    bool resumedWithCancel = false;
    Task<> waiter;
    // The lambda outlives the suspension: its captures live in it.
    auto waiterBody = [&](Task<int> t) -> Task<> {
        try {
            co_await t;
        } catch (const OperationCanceledException&) {
            resumedWithCancel = true;
        }
    };
    {
        TaskCompletionSource<int> source;
        task = source.Task();
        waiter = waiterBody(task);
        auto copy = source;  // copies share the work: dropping one does not abandon it
        EXPECT_FALSE(task.IsCompleted());
    }
    // Leaving the block destroys the copy and then the source. The last of the two cancels the
    // unfinished task and resumes its waiter, without a frame.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(resumedWithCancel);
}

TEST_F(TaskTest, CompletionOnAnotherThreadResumesOnTheMainThreadAtTheNextDrain) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    int value = 0;
    // The lambda outlives the suspension: its captures live in it.
    auto waiterBody = [&]() -> Task<> {
        value = co_await source.Task();
        resumedOn = std::this_thread::get_id();
    };
    auto waiter = waiterBody();
    std::thread worker([&] { source.SetResult(7); });
    worker.join();
    // The task itself is complete as soon as the worker has set the result; only the code after
    // the await is held back for the main thread.
    EXPECT_TRUE(source.Task().IsCompleted());
    EXPECT_FALSE(waiter.IsCompleted()) << "the continuation must wait for the main thread";

    Frame();
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_EQ(value, 7);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, ATypedTaskSeenAsAPlainTaskSharesItsOutcome) {
    TaskCompletionSource<int> source;
    // The conversion drops the value type but not the link: a later failure of the source shows in
    // the plain task as well.
    Task<> plain = source.Task();
    EXPECT_FALSE(plain.IsCompleted());
    source.SetException(std::runtime_error("x"));
    EXPECT_TRUE(plain.IsFaulted());
    EXPECT_THROW(plain.Result(), std::runtime_error);
}

TEST_F(TaskTest, FactoriesBuildFinishedTasks) {
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_EQ(Task<std::string>::FromResult("a").Result(), "a");
    EXPECT_TRUE(Task<>::FromCanceled().IsCanceled());
    auto faulted = Task<int>::FromException(std::make_exception_ptr(TimeoutException()));
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_THROW(faulted.Result(), TimeoutException);
}

TEST_F(TaskTest, ForgetLogsAFailureButNotACancellation) {
    TestSupport::LogCapture log;
    TaskCompletionSource<> gate;
    // Forgotten while still waiting at the gate, so nothing is logged until the gate opens and the
    // body throws.
    Fail(gate.Task(), "lost in the background").Forget();
    auto canceled = []() -> Task<> {
        co_await Task<>::FromCanceled();
    }();
    canceled.Forget();
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
    gate.SetResult();
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "lost in the background"));
    EXPECT_EQ(log.Count(LogLevel::Exception), 1u);

    // A failure that happened before Forget is logged too.
    Task<>::FromException(std::make_exception_ptr(std::runtime_error("already failed"))).Forget();
    EXPECT_TRUE(log.Contains("already failed"));
}

TEST_F(TaskTest, AnExceptionNobodyAwaitsStaysInTheTask) {
    // Neither awaited nor forgotten: the process must not end.
    auto task = []() -> Task<> {
        throw std::logic_error("kept");
        // Makes the lambda a coroutine, so that the exception is stored in the task.
        co_return;
    }();
    EXPECT_TRUE(task.IsFaulted());
}

TEST_F(TaskTest, ManyCompletionsFromWorkersAllResumeOnTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::vector<TaskCompletionSource<int>> sources(kThreads * kPerThread);
    const auto mainId = std::this_thread::get_id();
    int sum = 0;
    int offMain = 0;
    // sum and offMain are plain ints without a lock. That holds only while all resumptions run on
    // the main thread, which is what offMain checks.
    auto waiterBody = [&](Task<int> t) -> Task<> {
        int v = co_await t;
        sum += v;
        if (std::this_thread::get_id() != mainId) ++offMain;
    };
    std::vector<Task<>> waiters;
    for (auto& s : sources) waiters.push_back(waiterBody(s.Task()));
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            // Each worker completes its own block of 200 sources; worker 1, for example, takes 200
            // to 399. No source is completed by two threads.
            for (int i = 0; i < kPerThread; ++i) sources[t * kPerThread + i].SetResult(1);
        });
    // Frames run while the workers complete, so registration and completion race for real.
    auto all = WhenAll(waiters);
    // The macro catches a timeout, so the joins below are still reached. Destroying a thread that
    // was not joined would end the process.
    EXPECT_NO_THROW(RunUntilComplete(all, RunOptions{.maxFrames = 100000}));
    for (auto& w : workers) w.join();
    // Each of the 800 waiters adds 1, so a lost resumption makes the sum too small and a doubled
    // one too large.
    EXPECT_EQ(sum, kThreads * kPerThread);
    EXPECT_EQ(offMain, 0);
}
