// The lane itself, with jobs that stand for pushes and pulls: each waits on a completion source
// the test holds (as a write on its way to the cloud), or on the loop's clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Loop.h"
#include "Tests/Support/FrameFixture.h"
#include "Vesk/Vesk.Core/Sync/SyncLane.h"

namespace {

using Korvashane::Vesk::Core::Sync::SyncLane;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;

// Googletest makes a new fixture for each test, so the lane, the log of starts and the held jobs
// begin empty every time.
class SyncLaneTest : public TestSupport::FrameFixture {
protected:
    // A job that notes its start and ends when the test completes its source.
    struct HeldJob {
        // Points at the fixture's own log, so the jobs of one test write to a single list and
        // their order can be compared.
        std::vector<std::string>* started;
        std::string name;
        TaskCompletionSource<int> done;

        // The job captures this, so the HeldJob must neither move nor go away while the lane may
        // still run it.
        SyncLane::Job<int> Job() {
            // A plain lambda, not a coroutine: the name is logged as soon as the lane calls it,
            // and the task given back stays open until the test sets done.
            return [this]() -> Task<int> {
                started->push_back(name);
                return done.Task();
            };
        }
    };
    // The reference stays good through later calls: held may move its pointers as it grows, but
    // not the jobs they point to.
    HeldJob& Held(const std::string& name) {
        held.push_back(std::make_unique<HeldJob>(HeldJob{&started, name, {}}));
        return *held.back();
    }

    SyncLane lane;
    std::vector<std::string> started;
    std::vector<std::unique_ptr<HeldJob>> held;
};

TEST_F(SyncLaneTest, JobsStartOneAtATimeInTheOrderAskedAndEachCallerGetsItsOwnAnswer) {
    auto& days = Held("days push");
    auto& saves = Held("saves push");
    auto& pull = Held("day pull");
    auto first = lane.Push<int>("days", days.Job());
    EXPECT_EQ(started, std::vector<std::string>{"days push"})
        << "an idle lane starts the job within the call";
    auto second = lane.Push<int>("saves", saves.Job());
    auto third = lane.Pull<int>(pull.Job());
    // The job under way is not counted: of the three asked, two wait.
    EXPECT_EQ(lane.WaitingCount(), 2u);
    Frames(3);
    EXPECT_EQ(started.size(), 1u) << "nothing starts while a job is under way";

    // Setting the result goes on to start the next job inside this call, which is why the log is
    // checked with no frame in between.
    days.done.TrySetResult(1);
    EXPECT_EQ(started, (std::vector<std::string>{"days push", "saves push"}));
    saves.done.TrySetResult(2);
    EXPECT_EQ(started, (std::vector<std::string>{"days push", "saves push", "day pull"}));
    pull.done.TrySetResult(3);
    EXPECT_EQ(first.Result(), 1);
    EXPECT_EQ(second.Result(), 2);
    EXPECT_EQ(third.Result(), 3);
    EXPECT_FALSE(lane.IsRunning());
    EXPECT_EQ(lane.WaitingCount(), 0u);
}

// Four jobs run out of the five made. The second "days/u1" cannot join the first, which has
// started, and so waits; the third joins that waiting one.
TEST_F(SyncLaneTest, APushAskedWhileTheSamePushWaitsUnstartedJoinsItAndRunsOnce) {
    auto& running = Held("days push, running");
    auto& waiting = Held("days push, waiting");
    auto& other = Held("saves push");
    auto& again = Held("days push, again");
    auto& otherUser = Held("days push of another user");
    lane.Push<int>("days/u1", running.Job()).Forget();
    auto asked = lane.Push<int>("days/u1", waiting.Job());
    lane.Push<int>("saves/u1", other.Job()).Forget();
    // This job is dropped and its source is never set, so the 7 that joined gives below can only
    // come from the waiting push.
    auto joined = lane.Push<int>("days/u1", again.Job());
    auto separate = lane.Push<int>("days/u2", otherUser.Job());
    EXPECT_EQ(joined, asked) << "the caller gets the waiting push's answer";
    EXPECT_NE(separate, asked);
    // The three are the waiting days push, the saves push and the push for u2; the joined one adds
    // nothing.
    EXPECT_EQ(lane.WaitingCount(), 3u);

    running.done.TrySetResult(0);
    waiting.done.TrySetResult(7);
    other.done.TrySetResult(0);
    otherUser.done.TrySetResult(9);
    EXPECT_EQ(joined.Result(), 7);
    EXPECT_EQ(separate.Result(), 9);
    EXPECT_EQ(started, (std::vector<std::string>{"days push, running", "days push, waiting", "saves push",
                                                 "days push of another user"}))
        << "the joining push never runs; the running one is not joined";
}

// Pull takes no key, so there is nothing by which a second pull could be matched to a waiting one,
// and a and b remain two tasks.
TEST_F(SyncLaneTest, APullAskedWhileAPushRunsWaitsForItAndIsNeverJoined) {
    auto& push = Held("push");
    auto& pullA = Held("pull a");
    auto& pullB = Held("pull b");
    lane.Push<int>("days", push.Job()).Forget();
    auto a = lane.Pull<int>(pullA.Job());
    auto b = lane.Pull<int>(pullB.Job());
    EXPECT_NE(a, b);
    Frames(2);
    EXPECT_FALSE(a.IsCompleted());
    EXPECT_EQ(started, std::vector<std::string>{"push"})
        << "the pull waits while the push's write is on its way";
    push.done.TrySetResult(0);
    EXPECT_EQ(started, (std::vector<std::string>{"push", "pull a"}));
    // Ending pull a starts pull b, so b's source is set while its job is under way.
    pullA.done.TrySetResult(1);
    pullB.done.TrySetResult(2);
    EXPECT_EQ(a.Result(), 1);
    EXPECT_EQ(b.Result(), 2);
}

TEST_F(SyncLaneTest, AJobThatFailsOrIsCancelledAnswersSoToItsCallerAndTheLaneGoesOn) {
    struct Case {
        const char* name;
        std::function<Task<int>()> job;
        std::function<void()> end;  // what ends the job, after the next one is asked
        // Tells the two bad ends apart: true expects a cancelled task that is not faulted, false
        // the reverse.
        bool cancelled;
    };
    // The three cases fail at different points: while the job is being called, with no task yet to
    // wait on; inside the coroutine after a delay of 1, which Frame(2) passes; and by Loop::Reset
    // while the delay of 60 is still open. In the first the failure comes at once, so its end has
    // nothing to do.
    const std::vector<Case> cases{
        {"a job that throws before it is a task",
         []() -> Task<int> { throw Platform::InvalidOperationException("no cloud client"); }, [] {}, false},
        {"a job whose write fails",
         []() -> Task<int> {
             co_await Platform::Async::Delay(1);
             throw Platform::Exception("the write failed");
         },
         [this] { Frame(2); }, false},
        {"a job cancelled at the end of the run",
         []() -> Task<int> {
             co_await Platform::Async::Delay(60);
             co_return 1;
         },
         [] { Platform::Loop::Reset(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one lane and one log. Clearing the log lets each case expect "next"
        // alone, while the lane carries on from the case before.
        started.clear();
        auto failing = lane.Push<int>(std::string("failing: ") + c.name, c.job);
        auto& next = Held("next");
        auto after = lane.Push<int>("next", next.Job());
        c.end();
        // An ASSERT, since the checks after it make sense only for a task that has ended.
        ASSERT_TRUE(failing.IsCompleted());
        EXPECT_EQ(failing.IsCanceled(), c.cancelled);
        EXPECT_EQ(failing.IsFaulted(), !c.cancelled);
        EXPECT_EQ(started, std::vector<std::string>{"next"}) << "the next job starts";
        next.done.TrySetResult(5);
        EXPECT_EQ(after.Result(), 5);
        EXPECT_FALSE(lane.IsRunning());

        // And the lane takes new work as before.
        auto& later = Held("later");
        auto answer = lane.Pull<int>(later.Job());
        later.done.TrySetResult(6);
        EXPECT_EQ(answer.Result(), 6);
    }
}

TEST_F(SyncLaneTest, AJobThatEndsAtOnceLetsTheNextStartInTheSameCall) {
    // This coroutine never suspends, so the push is complete and the lane idle again by the time
    // Push returns.
    auto quick = lane.Push<int>("nothing dirty", []() -> Task<int> { co_return 0; });
    EXPECT_TRUE(quick.IsCompleted());
    EXPECT_FALSE(lane.IsRunning());
    auto& held1 = Held("held");
    lane.Push<int>("held", held1.Job()).Forget();
    auto afterIt = lane.Push<int>("also nothing", []() -> Task<int> { co_return 4; });
    // One call does it all: the held job ends, the waiting one starts and runs to its end, and its
    // 4 can be read without a frame.
    held1.done.TrySetResult(0);
    EXPECT_EQ(afterIt.Result(), 4);
}

}  // namespace
