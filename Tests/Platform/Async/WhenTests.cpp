/*
 * Checks how WhenAll and WhenAny combine the outcomes of several tasks. WhenAll waits for the
 * whole list and then gives the values, the collected failures or a cancellation, while WhenAny
 * ends with the first finished task as its result, whatever the outcome of that task. The sources
 * are completed in an order that differs from the list, which tells list order from completion
 * order. Only the race against a delay needs frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/Async.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/FrameFixture.h"

using namespace Platform;
using namespace Platform::Async;

namespace {

class WhenTest : public TestSupport::FrameFixture {};

// Keeps the order of the inner exceptions, since the caller compares the order too.
std::vector<std::string> Messages(const AggregateException& aggregate) {
    std::vector<std::string> messages;
    for (const auto& inner : aggregate.InnerExceptions()) messages.push_back(DescribeException(inner));
    return messages;
}

}  // namespace

TEST_F(WhenTest, WhenAllGivesTheValuesInTaskOrder) {
    TaskCompletionSource<int> a, b;
    auto all = WhenAll(std::vector<Task<int>>{a.Task(), b.Task(), Task<int>::FromResult(3)});
    // The second task finishes before the first, yet its value must stay in second place.
    b.SetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    a.SetResult(1);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(WhenTest, WhenAllFaultsWithEveryFailureOnlyAfterAllComplete) {
    TaskCompletionSource<int> a, b, c;
    auto all = WhenAll(std::vector<Task<int>>{a.Task(), b.Task(), c.Task()});
    // Fails before the first task does, but the aggregate lists failures by place in the list, so
    // "first" still comes first.
    b.SetException(std::runtime_error("second"));
    a.SetException(std::runtime_error("first"));
    EXPECT_FALSE(all.IsCompleted()) << "one task is still running";
    c.SetResult(3);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        // Reached only if Result did not throw; without it the test would pass without having
        // compared the messages.
        FAIL();
    } catch (const AggregateException& e) {
        EXPECT_EQ(Messages(e), (std::vector<std::string>{"first", "second"}));
    }
}

TEST_F(WhenTest, WhenAllOfPlainTasksHandlesEmptyCancelledAndMixedLists) {
    // An empty list has nothing to wait for, so it completes at once, with an empty vector when
    // the tasks carry values.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).Result().empty());

    TaskCompletionSource<std::string> text;
    auto mixed = WhenAll({Task<>(text.Task()), Task<>::FromCanceled()});
    // A cancelled member does not end the wait early; the result is settled when the last task
    // completes.
    EXPECT_FALSE(mixed.IsCompleted());
    text.SetResult("done");
    EXPECT_TRUE(mixed.IsCanceled());

    auto failedAndCancelled =
        WhenAll({Task<>::FromCanceled(), Task<>::FromException(std::make_exception_ptr(std::runtime_error("x")))});
    // A failure outranks a cancellation, even when the cancelled task comes first in the list.
    EXPECT_TRUE(failedAndCancelled.IsFaulted());
}

TEST_F(WhenTest, WhenAnyAnswersTheFirstTaskToCompleteEvenAFailedOne) {
    TaskCompletionSource<int> slow, failing;
    auto any = WhenAny(std::vector<Task<int>>{slow.Task(), failing.Task()});
    EXPECT_FALSE(any.IsCompleted());
    failing.SetException(std::runtime_error("boom"));
    // The outer task succeeds although the winner failed. The failure stays in the winner, and the
    // caller meets it only by awaiting or reading that task.
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    // Equality tells whether two handles stand for the same work, not whether their results match.
    EXPECT_TRUE(any.Result() == failing.Task());
    EXPECT_TRUE(any.Result().IsFaulted());
    slow.SetResult(1);
    EXPECT_TRUE(any.Result() == failing.Task()) << "the winner never changes";
}

TEST_F(WhenTest, WhenAnyPrefersTheFirstAlreadyCompletedTaskInTheList) {
    TaskCompletionSource<> pending;
    auto first = Task<>::CompletedTask();
    auto second = Task<>::FromCanceled();
    // The pending task is passed over although it is listed first; of the two finished ones the
    // earlier wins.
    auto any = WhenAny(std::vector<Task<>>{pending.Task(), first, second});
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_TRUE(any.Result() == first);
    // An empty list could not produce a winner, so the call itself throws rather than returning a
    // task that stays unfinished.
    EXPECT_THROW((void)WhenAny(std::vector<Task<>>{}), ArgumentException);
}

TEST_F(WhenTest, AwaitingWhenAnyGoesOnWithTheWinner) {
    TaskCompletionSource<int> a, b;
    int winner = 0;
    // The lambda outlives the suspension: its captures live in it.
    auto waiterBody = [&]() -> Task<> {
        // g++ 12 miscompiles a braced list inside a co_await expression: build it first.
        std::vector<Task<int>> race{a.Task(), b.Task()};
        // The first await gives the winning task, and the second takes the value out of it, or
        // would rethrow its failure.
        auto first = co_await WhenAny(race);
        winner = co_await first;
    };
    auto waiter = waiterBody();
    b.SetResult(2);
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_EQ(winner, 2);
}

TEST_F(WhenTest, RacingATaskAgainstADelayEndsAtTheDelayWhenTheTaskHangs) {
    TaskCompletionSource<int> never;
    std::vector<Task<>> race{never.Task(), Delay(0.5)};
    auto any = WhenAny(race);
    // 29 frames reach about 0.483 s, and the delay of 0.5 s ends in frame 30.
    Frames(29);
    EXPECT_FALSE(any.IsCompleted());
    Frame();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_TRUE(any.Result() == race[1]);
    EXPECT_FALSE(never.Task().IsCompleted()) << "the slower task goes on";
}
