// The loop on its own clock (no fixed step): most of a frame's time passes inside the frame,
// in rendering and the wait for the display, and time must still run at the clock's pace.
#include <gtest/gtest.h>

#include "Engine/Scripts/Animations/ScaleAnimation.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/Time.h"
#include "Platform/Routines/RoutineRunner.h"
#include "Platform/Routines/Routines.h"
#include "Platform/UI/AnimationCurve.h"
#include "Tests/Support/FrameFixture.h"

namespace {

using namespace Korvashane::Engine::Animations;
using Platform::FramePhase;
using Platform::Loop;
using Platform::Time;

template <typename Wait>
Platform::Routines::Routine NoteWhenDone(Wait wait, double* doneAt) {
    co_yield wait;
    *doneAt = Time::RealtimeSinceStartup();
}

class WallClockPaceTests : public TestSupport::FrameFixture {
protected:
    // 14 ms inside each frame (a slow render and the vsync wait) and 2.7 ms between frames.
    void RunFramesOnTheClock(int count) {
        Platform::ScopedConnection render = Loop::On(FramePhase::Render, [this] { clock->Advance(0.014); });
        for (int i = 0; i < count; ++i) {
            Loop::RunFrame();
            clock->Advance(0.0027);
        }
    }
};

TEST_F(WallClockPaceTests, ScaledTimeRealTimeAndAnAnimationKeepPaceWithAClockThatMovesInsideTheFrame) {
    auto object = Platform::GameObject::Create("Animated");
    auto animation = object->AddComponent<ScaleAnimation>();
    animation->SetAnimationCurve(Platform::UI::AnimationCurve::Linear(0, 0, 1, 1));
    animation->SetTarget({&object->GetTransform()});
    animation->SetAnimationParams({{3, 3, 3}, true, {1, 1, 1}});

    Platform::Routines::RoutineRunner runner;
    double scaledDoneAt = -1, realDoneAt = -1;
    runner.Start(NoteWhenDone(Platform::Routines::WaitForSeconds{0.5}, &scaledDoneAt));
    runner.Start(NoteWhenDone(Platform::Routines::WaitForSecondsRealtime{0.5}, &realDoneAt));

    const double start = clock->RealSeconds();
    Loop::RunFrame();
    animation->Play();
    RunFramesOnTheClock(36);  // 36 frames of 16.7 ms: 0.6 s
    const double elapsed = clock->RealSeconds() - start;
    const double frame = 0.0167;

    EXPECT_NEAR(Time::UnscaledDeltaTime(), frame, 1e-9);
    EXPECT_NEAR(Time::TimeSinceStart(), elapsed, frame + 1e-9) << "scaled time keeps up with the clock";
    EXPECT_NEAR(Time::UnscaledTimeSinceStart(), elapsed, frame + 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), elapsed, 1e-9);
    EXPECT_NEAR(scaledDoneAt, 0.5, 2 * frame) << "a wait on scaled seconds ends on time";
    EXPECT_NEAR(realDoneAt, 0.5, 2 * frame) << "a wait on real seconds ends on time";
    // About 0.6 s into a 1 s animation from 1 to 3.
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1 + 2 * 0.6f, 2 * 2 * frame);
    EXPECT_TRUE(animation->IsPlaying());
    RunFramesOnTheClock(30);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 3.0f);
}

TEST_F(WallClockPaceTests, AStallCountsAsOneLongFrameAtMost) {
    Loop::RunFrame();
    Wait(5);
    Loop::RunFrame();
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), Loop::kMaximumDelta);
    Wait(0.05);
    Loop::RunFrame();
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.05, 1e-9) << "the next frame measures from the stalled one's start";
}

}  // namespace
