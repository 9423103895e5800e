/*
 * Pins down in which frame and phase a routine resumes after each kind of wait, and how routines
 * end. The tests start coroutines on a runner, step the loop by hand with Frame and compare what
 * was recorded, often marks of frame and phase, with an exact list. Handlers hooked to a phase
 * such as Update change conditions or start routines in the middle of a frame. The frame count is
 * 0 before the first frame, so the first Frame runs as frame 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Loop.h"
#include "Platform/Core/Signal.h"
#include "Platform/Core/Time.h"
#include "Platform/Routines/Routines.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace Platform;
using namespace Platform::Routines;

namespace {

// Says when something happened. The defaulted comparison lets whole vectors of marks be checked at
// once, and the stream operator below makes gtest print them readably when they differ.
struct Mark {
    std::int64_t frame;
    FramePhase phase;
    friend bool operator==(const Mark&, const Mark&) = default;
};

std::ostream& operator<<(std::ostream& out, const Mark& m) {
    return out << "frame " << m.frame << " phase " << static_cast<int>(m.phase);
}

// Between frames the loop isn't asked for its phase and Input stands in, so a routine that goes on
// inside Start shows up with that phase.
Mark Now() { return Mark{Time::FrameCount(), Loop::IsInFrame() ? Loop::CurrentPhase() : FramePhase::Input}; }

// Yields the same instruction `times` times, recording where each resumption happens.
template <typename Make>
Routine Repeat(int times, Make make, std::vector<Mark>& marks) {
    for (int i = 0; i < times; ++i) {
        // make is copied into the coroutine frame, but marks is only a reference and has to
        // outlive the routine's last resumption. The mark is added after the wait, so Start alone
        // adds none unless the wait is already over.
        co_yield make();
        marks.push_back(Now());
    }
}

class RoutineTest : public TestSupport::FrameFixture {
protected:
    // The runner outlives the locals of a test body. A routine whose destructor writes to such a
    // local, as HoldFlag's does, therefore has to be ended before the body returns.
    RoutineRunner runner;
};

constexpr auto R = FramePhase::Routines;
constexpr auto E = FramePhase::EndOfFrame;

}  // namespace

TEST_F(RoutineTest, StartRunsTheRoutineUpToItsFirstYield) {
    std::vector<std::string> trace;
    // The vector comes in as a parameter, which is kept in the coroutine frame. Captures stay in
    // the lambda object, which would then have to outlive the routine.
    auto body = [](std::vector<std::string>& t) -> Routine {
        t.push_back("before");
        co_yield nullptr;
        t.push_back("after");
    };
    auto routine = body(trace);
    EXPECT_TRUE(trace.empty()) << "creating a routine runs nothing";
    auto handle = runner.Start(std::move(routine));
    EXPECT_EQ(trace, std::vector<std::string>{"before"});
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, NextFrameResumesInTheFollowingFramesRoutinesPhase) {
    std::vector<Mark> between, fromUpdate, fromLate;
    runner.Start(Repeat(3, [] { return WaitForNextFrame{}; }, between));
    ScopedConnection update = Loop::On(FramePhase::Update, [&] {
        // Frame 2's Routines phase is still to come at this point, yet a routine that first yields
        // here has to wait until frame 3.
        if (Time::FrameCount() == 2) runner.Start(Repeat(1, [] { return nullptr; }, fromUpdate));
    });
    ScopedConnection late = Loop::On(FramePhase::LateUpdate, [&] {
        if (Time::FrameCount() == 2) runner.Start(Repeat(1, [] { return nullptr; }, fromLate));
    });
    Frames(4);
    EXPECT_EQ(between, (std::vector<Mark>{{1, R}, {2, R}, {3, R}}));
    EXPECT_EQ(fromUpdate, (std::vector<Mark>{{3, R}}));
    EXPECT_EQ(fromLate, (std::vector<Mark>{{3, R}}));
}

TEST_F(RoutineTest, EndOfFrameResumesInThisFrameWhenYieldedBeforeItsEnd) {
    std::vector<Mark> between, fromUpdate;
    // The second wait is yielded during the end of frame 1, too late for that frame, so it resumes
    // at the end of frame 2.
    runner.Start(Repeat(2, [] { return WaitForEndOfFrame{}; }, between));
    ScopedConnection update = Loop::On(FramePhase::Update, [&] {
        if (Time::FrameCount() == 3) runner.Start(Repeat(2, [] { return WaitForEndOfFrame{}; }, fromUpdate));
    });
    Frames(5);
    EXPECT_EQ(between, (std::vector<Mark>{{1, E}, {2, E}}));
    EXPECT_EQ(fromUpdate, (std::vector<Mark>{{3, E}, {4, E}}));
}

TEST_F(RoutineTest, SecondsWaitsResumeInTheFirstFrameThatReachesTheSpan) {
    struct Case {
        const char* name;
        std::function<Routine(std::vector<Mark>&)> make;
        double timeScale;
        double frameDelta;
        std::int64_t expectedFrame;
    };
    auto scaled = [](double s) {
        // s is copied into both lambdas because scaled has already returned when the wait is
        // built.
        return [s](std::vector<Mark>& m) { return Repeat(1, [s] { return WaitForSeconds{s}; }, m); };
    };
    auto real = [](double s) {
        return [s](std::vector<Mark>& m) { return Repeat(1, [s] { return WaitForSecondsRealtime{s}; }, m); };
    };
    // The expected frame is the span over the scaled delta, rounded up: 0.25 / 0.1 gives 3, and 1
    // / (0.5 / 60) gives 120. Real-time waits use the plain delta, so 0.5 / 0.1 gives 5 even at
    // scale 0. A span of zero still costs one frame. Rounding errors in sixty summed steps must
    // not push the first case to frame 61.
    const std::vector<Case> cases{
        {"one second at 60 fps", scaled(1.0), 1, 1.0 / 60, 60},
        {"half time scale doubles it", scaled(1.0), 0.5, 1.0 / 60, 120},
        {"zero waits one frame", scaled(0), 1, 1.0 / 60, 1},
        {"not a multiple of the delta", scaled(0.25), 1, 0.1, 3},
        {"real time ignores the time scale", real(0.5), 0, 0.1, 5},
        {"real zero waits one frame", real(0), 1, 0.1, 1},
    };
    for (const auto& c : cases) {
        // Puts the frame count back to 0, so that each case's expected frame counts from its own
        // start.
        Loop::Reset();
        Time::SetTimeScale(c.timeScale);
        std::vector<Mark> marks;
        // The loop after this gives up at frame 1000, so a wait that doesn't end fails its case
        // instead of hanging the test.
        auto handle = runner.Start(c.make(marks));
        while (handle.IsRunning() && Time::FrameCount() < 1000) Frame(c.frameDelta);
        EXPECT_EQ(marks, (std::vector<Mark>{{c.expectedFrame, R}})) << c.name;
    }
}

TEST_F(RoutineTest, PredicateWaitsAreAskedAtOnceThenEveryFrame) {
    int asked = 0;
    bool open = false;
    std::vector<Mark> marks;
    auto handle = runner.Start(Repeat(
        1, [&] { return WaitUntil{[&] { ++asked; return open; }}; }, marks));
    EXPECT_EQ(asked, 1);
    Frames(2);
    // Asked once inside Start and once in each of the two frames, which makes 3.
    EXPECT_EQ(asked, 3);
    // Update comes before the Routines phase, so a condition that opens in frame 3 is seen in that
    // same frame.
    ScopedConnection update = Loop::On(FramePhase::Update, [&] { open = Time::FrameCount() == 3; });
    Frame();
    EXPECT_EQ(marks, (std::vector<Mark>{{3, R}}));

    // Already satisfied: the routine goes on without waiting a frame.
    std::vector<Mark> immediate;
    runner.Start(Repeat(2, [] { return WaitWhile{[] { return false; }}; }, immediate));
    EXPECT_EQ(immediate.size(), 2u);
}

namespace {

// Starts its work when first asked, like a transition, and ends when told.
class CountingInstruction final : public IWaitInstruction {
public:
    bool KeepWaiting() override {
        // The question is noted before it is answered, so the last one, which ends the wait, is in
        // the list too.
        polls.push_back(Time::FrameCount());
        return !done;
    }
    std::vector<std::int64_t> polls;
    bool done = false;
};

}  // namespace

TEST_F(RoutineTest, ACustomInstructionIsAskedInTheYieldFrameAndOncePerFrameAfter) {
    auto instruction = std::make_shared<CountingInstruction>();
    std::vector<Mark> marks;
    Frame();  // yield in frame 1 (between frames after it)
    // The lambda hands out the same instruction that the test holds, so its polls can be read and
    // its end set from outside.
    runner.Start(Repeat(1, [&] { return instruction; }, marks));
    EXPECT_EQ(instruction->polls, std::vector<std::int64_t>{1});
    Frames(2);
    ScopedConnection update = Loop::On(FramePhase::Update, [&] {
        if (Time::FrameCount() == 4) instruction->done = true;
    });
    // Frames 4, 5 and 6 run, but the wait ends in 4 and the instruction isn't asked again.
    Frames(3);
    EXPECT_EQ(instruction->polls, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(marks, (std::vector<Mark>{{4, R}}));
}

TEST_F(RoutineTest, ANestedRoutineRunsInsideAndItsParentGoesOnTheFrameItEnds) {
    std::vector<std::string> trace;
    auto child = [](std::vector<std::string>& t) -> Routine {
        t.push_back("child starts " + std::to_string(Time::FrameCount()));
        co_yield nullptr;
        co_yield nullptr;
        t.push_back("child ends " + std::to_string(Time::FrameCount()));
    };
    auto parent = [&](std::vector<std::string>& t) -> Routine {
        t.push_back("parent");
        // The child starts inside the parent's own run, in frame 0, and its two waits end in frame
        // 2. The parent goes on within that frame and at once starts the second child, also in
        // frame 2.
        co_yield child(t);
        t.push_back("parent goes on " + std::to_string(Time::FrameCount()));
        co_yield child(t);  // a child that needs no frame at all is tested below
    };
    auto handle = runner.Start(parent(trace));
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent", "child starts 0", "child ends 2", "parent goes on 2",
                                               "child starts 2"}));
    EXPECT_TRUE(handle.IsRunning());

    auto empty = []() -> Routine { co_return; };
    auto outer = [&](bool& done) -> Routine {
        // A child that ends without waiting costs no frame, so done is already set when Start
        // returns.
        co_yield empty();
        done = true;
    };
    bool done = false;
    runner.Start(outer(done));
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitingOnAHandleResumesWhenThatRoutineStops) {
    auto forever = []() -> Routine {
        for (;;) co_yield nullptr;
    };
    auto other = runner.Start(forever());
    std::vector<Mark> marks;
    runner.Start(Repeat(1, [&] { return other; }, marks));
    Frames(2);
    EXPECT_TRUE(marks.empty());
    ScopedConnection update = Loop::On(FramePhase::Update, [&] {
        // A stop during Update is noticed in the Routines phase of the same frame, so the waiting
        // routine loses no frame.
        if (Time::FrameCount() == 3) other.Stop();
    });
    Frame();
    EXPECT_EQ(marks, (std::vector<Mark>{{3, R}}));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEndsAloneWithItsNestedParent) {
    TestSupport::LogCapture log;
    auto failing = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("routine broke");
    };
    auto parent = [&](bool& after) -> Routine {
        // The exception leaves the child in frame 1 and ends the parent too, so the line after
        // this yield is not reached.
        co_yield failing();
        after = true;
    };
    std::vector<Mark> survivor;
    bool after = false;
    auto broken = runner.Start(parent(after));
    runner.Start(Repeat(3, [] { return nullptr; }, survivor));
    // This predicate throws when first asked, inside Start; the error is logged and does not reach
    // the caller. The routine shares survivor but adds nothing to it, so the 3 marks come from the
    // healthy one alone.
    auto badPredicate = runner.Start(Repeat(
        1, [] { return WaitUntil{[]() -> bool { throw std::runtime_error("predicate broke"); }}; }, survivor));
    Frames(3);
    EXPECT_FALSE(broken.IsRunning());
    EXPECT_FALSE(after);
    EXPECT_FALSE(badPredicate.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "routine broke"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "predicate broke"));
    EXPECT_EQ(survivor.size(), 3u);
}

namespace {

// Its destructor sets the flag, which tells a destroyed routine from one that is merely left
// suspended.
struct Flag {
    bool& set;
    ~Flag() { set = true; }
};

Routine HoldFlag(bool& destroyed, int& steps) {
    // Comes to life only when the body first runs. steps then counts resumptions, not that first
    // run.
    Flag flag{destroyed};
    for (;;) {
        co_yield nullptr;
        ++steps;
    }
}

}  // namespace

TEST_F(RoutineTest, RoutinesStopWithTheirOwnerAndTheirLocalsAreDestroyed) {
    auto alive = std::make_shared<int>(0);
    bool active = true;
    bool destroyedA = false, destroyedB = false, destroyedC = false;
    int stepsA = 0, stepsB = 0, stepsC = 0;
    // The first owner is a lifetime, the second a callback that says whether it is active. An
    // empty lifetime beside a callback doesn't count as a dead owner, since the routine on
    // byActive does run.
    RoutineRunner byLife(RoutineOwner{alive, nullptr});
    RoutineRunner byActive(RoutineOwner{{}, [&] { return active; }});
    auto a = byLife.Start(HoldFlag(destroyedA, stepsA));
    auto b = byActive.Start(HoldFlag(destroyedB, stepsB));
    {
        RoutineRunner scoped;
        scoped.Start(HoldFlag(destroyedC, stepsC));
        Frame();
    }
    EXPECT_TRUE(destroyedC) << "a runner's destruction stops its routines";
    EXPECT_EQ(stepsC, 1);

    // This is the one strong reference, so the reset ends the lifetime; the owner given to the
    // runner must only watch it.
    alive.reset();
    active = false;
    Frame();
    EXPECT_TRUE(destroyedA);
    EXPECT_TRUE(destroyedB);
    EXPECT_EQ(stepsA, 1) << "no resumption once the owner is gone";
    EXPECT_EQ(stepsB, 1);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());

    TestSupport::LogCapture log;
    bool destroyedD = false;
    int stepsD = 0;
    // Starting for an inactive owner gives back a handle that isn't running and logs one warning.
    // The capture began just before, so the count covers this call alone.
    EXPECT_FALSE(byActive.Start(HoldFlag(destroyedD, stepsD)).IsRunning());
    EXPECT_FALSE(destroyedD) << "its body never ran";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(RoutineTest, StopFromInsideEndsTheRoutineAtItsNextYield) {
    RoutineHandle self;
    std::vector<std::string> trace;
    auto body = [&](std::vector<std::string>& t) -> Routine {
        co_yield nullptr;
        // The handle is assigned when Start returns, which is before this line runs in frame 1. A
        // running coroutine can't be destroyed under its own feet, so the stop takes effect at the
        // yield below.
        self.Stop();
        t.push_back("still runs until the yield");
        co_yield nullptr;
        t.push_back("never");
    };
    self = runner.Start(body(trace));
    Frames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"still runs until the yield"});
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, StopAllAndResetEndEveryRoutine) {
    bool d1 = false, d2 = false, d3 = false;
    int s1 = 0, s2 = 0, s3 = 0;
    runner.Start(HoldFlag(d1, s1));
    runner.Start(HoldFlag(d2, s2));
    EXPECT_EQ(runner.RunningCount(), 2u);
    // The locals are destroyed within StopAll itself; no frame has to pass.
    runner.StopAll();
    EXPECT_TRUE(d1 && d2);
    EXPECT_EQ(runner.RunningCount(), 0u);

    auto global = RoutineRunner::Global().Start(HoldFlag(d3, s3));
    // Reset reaches the global runner as well, and the frame run after it shows that nothing is
    // left to resume.
    Loop::Reset();
    EXPECT_TRUE(d3);
    EXPECT_FALSE(global.IsRunning());
    Frame();
    EXPECT_EQ(s3, 0);
}
