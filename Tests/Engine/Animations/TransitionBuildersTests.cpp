/*
 * Checks the instructions that let a routine wait for an enter or exit animation, and the
 * component that picks between the two by the state of its target. The fixture puts a one-second
 * enter and a half-second exit on one panel. Creating an instruction plays nothing; running it,
 * directly or by waiting on it in a routine, starts the chosen animation, and the instruction
 * completes when that animation ends or is replaced.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Scripts/Animations/EmptyAnimation.h"
#include "Engine/Scripts/Animations/Generic/AnimationsUtils.h"
#include "Engine/Scripts/Animations/TransitionAnimation.h"
#include "Engine/Scripts/Async/TransitionInstruction.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Routines/Routines.h"
#include "Platform/UI/AnimationCurve.h"
#include "Platform/UI/CanvasGroup.h"
#include "Tests/Support/FrameFixture.h"

using namespace Korvashane::Engine::Animations;
using Korvashane::Engine::Animations::Generic::AnimationsUtils;
using Korvashane::Engine::Async::TransitionInstruction;

namespace {

constexpr double Dt = 0.1;

AnimationsUtils::AnimationRef Ref(const std::shared_ptr<EmptyAnimation>& animation) {
    // The pointer is turned into one to the abstract base first, the type the reference is built
    // from.
    return AnimationsUtils::AnimationRef(std::shared_ptr<AbstractAnimation>(animation));
}

class TransitionBuildersTests : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up before any object is created.
        FrameFixture::SetUp();
        object = Platform::GameObject::Create("Panel");
        enter = Animation(1.0f);
        exit = Animation(0.5f);
    }
    std::shared_ptr<EmptyAnimation> Animation(float seconds) {
        auto animation = object->AddComponent<EmptyAnimation>();
        animation->SetAnimationCurve(Platform::UI::AnimationCurve::Linear(0, 0, seconds, 1));
        return animation;
    }

    std::shared_ptr<Platform::GameObject> object;
    std::shared_ptr<EmptyAnimation> enter;
    std::shared_ptr<EmptyAnimation> exit;
};

TEST_F(TransitionBuildersTests, AnInstructionPlaysItsAnimationWhenWaitedOnAndCompletesWithIt) {
    auto instruction = AnimationsUtils::CreateTransition(Ref(enter));
    EXPECT_FALSE(enter->IsPlaying()) << "nothing plays before the instruction runs";
    bool resumed = false;
    Platform::Routines::RoutineRunner runner;
    // The instruction and the flag are passed as parameters because a coroutine keeps its
    // parameters in its own frame. Captures would live in the temporary lambda, which is gone when
    // this statement ends, before the routine resumes.
    runner.Start([](std::shared_ptr<TransitionInstruction> wait, bool& done) -> Platform::Routines::Routine {
        co_yield wait;
        done = true;
    }(instruction, resumed));
    EXPECT_TRUE(enter->IsPlaying());
    Frames(5, Dt);
    EXPECT_FALSE(resumed);
    // 15 frames in all, 1.5 s, are enough for the one-second enter.
    Frames(10, Dt);
    EXPECT_TRUE(instruction->IsCompleted());
    EXPECT_TRUE(resumed);
}

TEST_F(TransitionBuildersTests, NothingToPlayCompletesInTheSameCall) {
    // True asks for the enter animation, which is null here. The exit must not be played in its
    // place, and no frame is needed to complete.
    auto instruction = AnimationsUtils::CreateTransition(nullptr, Ref(exit), true);
    instruction->Run();
    EXPECT_TRUE(instruction->IsCompleted());
}

TEST_F(TransitionBuildersTests, ASecondInstructionOnAPlayingAnimationDoesNotRestartItAndBothComplete) {
    auto first = AnimationsUtils::CreateTransition(Ref(enter), Ref(exit), true);
    first->Run();
    Frames(6, Dt);
    auto second = AnimationsUtils::CreateTransition(Ref(enter), Ref(exit), true);
    second->Run();
    // 12 frames make 1.2 s, past the one-second length. Had the second Run started the animation
    // over, only 0.6 s would have played by now.
    Frames(6, Dt);
    EXPECT_TRUE(first->IsCompleted()) << "the animation did not start over";
    EXPECT_TRUE(second->IsCompleted());
}

TEST_F(TransitionBuildersTests, AnExitReplacingAPlayingEnterEndsTheEnterAtOnce) {
    auto in = AnimationsUtils::CreateTransition(Ref(enter), Ref(exit), true);
    in->Run();
    Frames(3, Dt);
    auto out = AnimationsUtils::CreateTransition(Ref(enter), Ref(exit), false);
    // False asks for the exit. Starting it stops the enter, and that completes the first
    // instruction within the same call.
    out->Run();
    EXPECT_TRUE(in->IsCompleted());
    EXPECT_FALSE(enter->IsPlaying());
    EXPECT_TRUE(exit->IsPlaying());
    EXPECT_FALSE(out->IsCompleted());
    Frames(10, Dt);
    EXPECT_TRUE(out->IsCompleted());
}

TEST_F(TransitionBuildersTests, ATransitionAnimationPlaysWhatFitsItsTarget) {
    auto group = object->AddComponent<Platform::UI::CanvasGroup>();
    auto transition = object->AddComponent<TransitionAnimation>();
    transition->SetEnterAnimation(Ref(enter));
    transition->SetExitAnimation(Ref(exit));
    transition->SetTarget(group.get());

    transition->PlayTransition(true);
    EXPECT_FALSE(enter->IsPlaying()) << "an enabled target has already entered";
    // Play chooses by the target: an enabled one leaves, a disabled one enters. The transition
    // itself does not count as playing while the chosen animation runs.
    transition->Play();
    EXPECT_EQ(transition->Variant(), TransitionVariant::Exit);
    EXPECT_TRUE(exit->IsPlaying());
    EXPECT_FALSE(transition->IsPlaying());

    group->SetEnabled(false);
    // Going the other way must also stop the exit that is still running.
    transition->Play();
    EXPECT_EQ(transition->Variant(), TransitionVariant::Enter);
    EXPECT_TRUE(enter->IsPlaying());
    EXPECT_FALSE(exit->IsPlaying());
    // Stop is passed on to the animation the transition had started.
    transition->Stop();
    EXPECT_FALSE(enter->IsPlaying());
}

}  // namespace
