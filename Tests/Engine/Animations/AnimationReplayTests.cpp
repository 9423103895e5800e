/*
 * Checks that an animation, a group and a queue can each be started again from inside their own
 * completion callback, and that a loop can be stopped from its own end event. Time moves only when
 * a test runs frames of a fixed step, so play lengths can be counted in frames. One shared helper
 * does the replaying for all three kinds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scripts/Animations/AnimationGroup.h"
#include "Engine/Scripts/Animations/AnimationQueue.h"
#include "Engine/Scripts/Animations/EmptyAnimation.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/AnimationCurve.h"
#include "Tests/Support/FrameFixture.h"

using namespace Korvashane::Engine::Animations;
using Platform::UI::AnimationCurve;

namespace {

// Seconds per frame: a 0.5 s animation needs at least 5 frames.
constexpr double Dt = 0.1;

class AnimationReplayTests : public TestSupport::FrameFixture {
protected:
    std::shared_ptr<EmptyAnimation> Make(float seconds) {
        auto object = Platform::GameObject::Create("Animated" + std::to_string(++_count));
        auto animation = object->AddComponent<EmptyAnimation>();
        // The time of the curve's last key sets how long the animation plays.
        animation->SetAnimationCurve(AnimationCurve::Linear(0, 0, seconds, 1));
        return animation;
    }
    template <typename C>
    std::shared_ptr<C> Composite(std::vector<std::shared_ptr<AbstractAnimation>> children) {
        auto object = Platform::GameObject::Create("Composite" + std::to_string(++_count));
        auto composite = object->AddComponent<C>();
        composite->SetAnimations({children.begin(), children.end()});
        return composite;
    }
    // Plays `animation` again from its own completion callback, `times` times, and checks
    // that each new play counts as playing until it has really ended.
    void ReplaysFromItsOwnCallback(AbstractAnimation& animation, int framesPerPlay) {
        int ends = 0;
        // The lambda passes itself to Play again, so it needs a named std::function it can capture
        // by reference.
        std::function<void()> again = [&] {
            // The first two ends start another play and the third does not, which makes three
            // plays in all.
            if (++ends < 3)
                animation.Play(again);
        };
        animation.Play(again);
        for (int play = 1; play <= 3; ++play) {
            int frames = 0;
            // The cap of 100 frames turns a play that never ends into a failed check instead of an
            // endless loop.
            while (ends < play && frames < 100) {
                Frame(Dt);
                ++frames;
                // On the frame that ends the last play the animation is rightly idle, so the check
                // is skipped once the end has been counted.
                if (ends < play) {
                    ASSERT_TRUE(animation.IsPlaying()) << "play " << play << ", frame " << frames;
                }
            }
            EXPECT_EQ(ends, play);
            EXPECT_GE(frames, framesPerPlay) << "play " << play << " ran its whole length";
        }
        EXPECT_FALSE(animation.IsPlaying());
        // Three more seconds would bring out a fourth play that should not exist.
        Frames(30, Dt);
        EXPECT_EQ(ends, 3);
        EXPECT_FALSE(animation.IsPlaying());
    }

private:
    int _count = 0;
};

TEST_F(AnimationReplayTests, AnAnimationReplayedFromItsCallbackPlaysAgainInFull) {
    auto animation = Make(0.5f);
    ReplaysFromItsOwnCallback(*animation, 5);
}

TEST_F(AnimationReplayTests, AGroupReplayedFromItsCallbackPlaysAgainInFull) {
    auto group = Composite<AnimationGroup>({Make(0.5f), Make(0.3f)});
    // The longest child, 0.5 s, decides the group's 5 frames.
    ReplaysFromItsOwnCallback(*group, 5);
}

TEST_F(AnimationReplayTests, AQueueReplayedFromItsCallbackPlaysAgainInFull) {
    auto queue = Composite<AnimationQueue>({Make(0.3f), Make(0.3f)});
    // Children of a queue run in turn: 0.3 s + 0.3 s makes 6 frames.
    ReplaysFromItsOwnCallback(*queue, 6);
}

TEST_F(AnimationReplayTests, StoppingALoopFromItsEndEventStartsNoFurtherCycle) {
    auto animation = Make(0.3f);
    animation->SetIsLoopAnimation(true);
    int starts = 0;
    int ends = 0;
    int callbacks = 0;
    animation->OnAnimationStartEvent().AddListener([&] { ++starts; });
    animation->OnAnimationEndEvent().AddListener([&] {
        ++ends;
        // Stop raises the end event again, so this listener runs a second time inside itself. Its
        // second Stop finds nothing running and adds no event, which ends the nesting at two.
        animation->Stop();
    });
    animation->Play([&] { ++callbacks; });
    Frames(20, Dt);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 2) << "the cycle's end, then the stop's";
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(animation->IsPlaying());
}

}  // namespace
