/*
 * Checks how single animations and their composites start, run, stop and report their end, with a
 * probe counting start events, end events and callbacks. A test makes an animation on an object of
 * its own, plays it and steps frames until the callback arrives. Lengths are checked as a range of
 * frames: the lower bound is the nominal time, the upper one leaves room for frames spent on
 * starting and finishing. The thread through the tests is that a waiting callback is called
 * exactly once however the animation ends, while end events are kept for animations that really
 * played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Scripts/Animations/AnimationGroup.h"
#include "Engine/Scripts/Animations/AnimationQueue.h"
#include "Engine/Scripts/Animations/CanvasAlphaAnimation.h"
#include "Engine/Scripts/Animations/EmptyAnimation.h"
#include "Engine/Scripts/Animations/ScaleAnimation.h"
#include "Engine/Scripts/Animations/UIScreenAnimation.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/AnimationCurve.h"
#include "Platform/UI/CanvasGroup.h"
#include "Tests/Support/FrameFixture.h"

using namespace Korvashane::Engine::Animations;
using Platform::UI::AnimationCurve;

namespace {

// Seconds per frame, so a one-second curve needs at least 10 frames.
constexpr double Dt = 0.1;

// Counts an animation's end events and callbacks.
struct EndProbe {
    int ends = 0;
    int starts = 0;
    int callbacks = 0;
    AbstractAnimation::Callback Callback() {
        // The lambda keeps the probe's address, so the probe must stay where it is for as long as
        // the animation may call back.
        return [this] { ++callbacks; };
    }
    template <typename A>
    void Watch(A& animation) {
        animation.OnAnimationEndEvent().AddListener([this] { ++ends; });
        animation.OnAnimationStartEvent().AddListener([this] { ++starts; });
    }
};

class ComponentAnimationsTests : public TestSupport::FrameFixture {
protected:
    template <typename A>
    std::shared_ptr<A> Make(float seconds = 1) {
        auto object = Platform::GameObject::Create("Animated" + std::to_string(++_count));
        auto animation = object->AddComponent<A>();
        // The curve runs from 0 to 1, and the time of its last key is the animation's length.
        animation->SetAnimationCurve(AnimationCurve::Linear(0, 0, seconds, 1));
        return animation;
    }
    // Frames until `done` holds, at most `limit`; answers how many ran.
    template <typename F>
    int FramesUntil(F done, int limit = 200) {
        int n = 0;
        // The condition is tested before the first frame, so the answer is 0 if it already holds.
        // If it never holds the answer is the limit, and 200 breaks the upper bounds the tests
        // set.
        while (!done() && n < limit) {
            Frame(Dt);
            ++n;
        }
        return n;
    }

private:
    int _count = 0;
};

TEST_F(ComponentAnimationsTests, EmptyAnimationIsAPauseOfTheCurvesLength) {
    auto animation = Make<EmptyAnimation>();
    // Another curve shape with the same last key: the pause must depend on the curve's length, not
    // on its form.
    animation->SetAnimationCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
    EndProbe probe;
    probe.Watch(*animation);
    animation->Play(probe.Callback());
    EXPECT_TRUE(animation->IsPlaying());
    const int frames = FramesUntil([&] { return probe.callbacks > 0; });
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 14);
    EXPECT_EQ(probe.ends, 1);
    EXPECT_EQ(probe.starts, 1);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(ComponentAnimationsTests, SpeedAndDelaysShapeTheDuration) {
    auto animation = Make<EmptyAnimation>(0.5f);
    // Speed shortens only the curve: 0.5 / 2 + 0.3 + 0.2 = 0.75 s. If it shortened the delays too,
    // the total would be 0.5 s and the lower bound of 7 frames would fail.
    animation->SetAnimationSpeed(2);
    animation->SetStartDelay(0.3f);
    animation->SetEndDelay(0.2f);
    EndProbe probe;
    animation->Play(probe.Callback());
    const int frames = FramesUntil([&] { return probe.callbacks > 0; });
    EXPECT_GE(frames, 7);  // 0.25 s of curve and 0.5 s of delays
    EXPECT_LE(frames, 12);
}

TEST_F(ComponentAnimationsTests, StopNotifiesOnlyARunningJob) {
    auto animation = Make<EmptyAnimation>();
    EndProbe probe;
    probe.Watch(*animation);
    // The callback is registered without playing. The Stop on the idle animation must neither call
    // it nor use it up, since the later Stop still has to reach it.
    animation->WithOnCompleteCallback(probe.Callback());
    animation->Stop();
    EXPECT_EQ(probe.ends + probe.callbacks, 0);
    animation->Play();
    Frames(3, Dt);
    animation->Stop();
    EXPECT_EQ(probe.ends, 1);
    EXPECT_EQ(probe.callbacks, 1);
    EXPECT_FALSE(animation->IsPlaying());
    // Two seconds are longer than the whole curve, so a stopped job that was still running would
    // raise its second end here.
    Frames(20, Dt);
    EXPECT_EQ(probe.ends, 1);
}

TEST_F(ComponentAnimationsTests, ReplayingCutsTheJobSilentlyAndKeepsEveryWaitingCallback) {
    auto animation = Make<EmptyAnimation>();
    EndProbe first, second;
    first.Watch(*animation);
    animation->Play(first.Callback());
    Frames(5, Dt);
    // A Play without a callback must not drop the one already waiting. Both that callback and the
    // one added next are called when the last job ends.
    animation->Play();
    animation->Play(second.Callback());
    EXPECT_EQ(first.ends, 0);
    // Frames are counted from the replay, so at least 10 shows that the 5 frames played before it
    // do not count.
    const int frames = FramesUntil([&] { return first.callbacks > 0; });
    EXPECT_GE(frames, 10) << "the callback fires at the end of the new job";
    EXPECT_EQ(first.callbacks, 1);
    EXPECT_EQ(second.callbacks, 1);
    EXPECT_EQ(first.ends, 1);
}

TEST_F(ComponentAnimationsTests, ALoopingAnimationCallsBackOnceAndEndsEveryCycle) {
    auto animation = Make<EmptyAnimation>(0.3f);
    animation->SetIsLoopAnimation(true);
    EndProbe probe;
    probe.Watch(*animation);
    animation->Play(probe.Callback());
    // Four seconds hold many 0.3 s cycles, and each raises an end event, but the callback is used
    // up by the first.
    Frames(40, Dt);
    EXPECT_GE(probe.ends, 3);
    EXPECT_EQ(probe.callbacks, 1);
    EXPECT_TRUE(animation->IsPlaying());
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(ComponentAnimationsTests, AlphaFollowsTheCurveOnScaledTime) {
    auto animation = Make<CanvasAlphaAnimation>();
    auto group = animation->GetGameObject().AddComponent<Platform::UI::CanvasGroup>();
    animation->SetTarget({group});
    // The values are the end alpha, the switch for using a start alpha, and that start alpha. Play
    // therefore puts the group at 1 at once, and the curve takes it to 0.
    animation->SetAnimationParams({0.0f, true, 1.0f});
    animation->Play();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // After 0.7 s of a one-second fade the alpha is nominally 1 - 0.7 = 0.3; the wide range allows
    // for a frame of difference.
    Frames(7, Dt);
    const float midway = group->Alpha();
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    Platform::Time::SetTimeScale(0);
    Frames(30, Dt);
    EXPECT_FLOAT_EQ(group->Alpha(), midway) << "a time scale of 0 holds every animation";
    EXPECT_TRUE(animation->IsPlaying());
    // The scale has to go back to 1 before the remaining 0.3 s can play out in the next 10 frames.
    Platform::Time::SetTimeScale(1);
    Frames(10, Dt);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(ComponentAnimationsTests, DisablingTheObjectMidwayStillEndsTheAnimation) {
    auto animation = Make<ScaleAnimation>();
    animation->SetTarget({&animation->GetTransform()});
    animation->SetAnimationParams({{2, 2, 2}, false, {}});
    EndProbe probe;
    animation->Play(probe.Callback());
    Frames(4, Dt);
    // About 6 frames of the curve are left. The animation must go on without its active object and
    // still write the final scale of 2.
    animation->GetGameObject().SetActive(false);
    const int frames = FramesUntil([&] { return probe.callbacks > 0; });
    EXPECT_LE(frames, 12);
    EXPECT_EQ(probe.callbacks, 1);
    EXPECT_FLOAT_EQ(animation->GetTransform().LocalScale().x, 2.0f);
}

TEST_F(ComponentAnimationsTests, EveryOtherEndStillReachesTheCallback) {
    // Invalid settings from the start: no target at all.
    auto invalid = Make<ScaleAnimation>();
    EndProbe none;
    none.Watch(*invalid);
    invalid->Play(none.Callback());
    // No frame has run yet: with invalid settings the callback comes from inside Play itself.
    EXPECT_EQ(none.callbacks, 1);
    EXPECT_EQ(none.starts, 0);
    EXPECT_EQ(none.ends, 0) << "nothing played, so no end event";
    EXPECT_FALSE(invalid->IsPlaying());

    // The target goes away midway.
    auto animation = Make<ScaleAnimation>();
    // The target is an object of its own, so destroying it leaves the animation alive to notice
    // the loss.
    auto target = Platform::GameObject::Create("Target");
    animation->SetTarget({&target->GetTransform()});
    EndProbe gone;
    animation->Play(gone.Callback());
    Frames(4, Dt);
    target->Destroy();
    // Only 7 of the 10 frames have run by now, so the callback can come only from the missing
    // target and not from the curve's end.
    Frames(3, Dt);
    EXPECT_EQ(gone.callbacks, 1);
    EXPECT_FALSE(animation->IsPlaying());

    // The animation itself is destroyed while it plays.
    auto doomed = Make<EmptyAnimation>();
    EndProbe destroyed;
    destroyed.Watch(*doomed);
    doomed->Play(destroyed.Callback());
    Frames(3, Dt);
    // Destroying a playing animation counts as an end, so whoever waits for it is released with
    // both the event and the callback.
    doomed->GetGameObject().Destroy();
    Frame(Dt);
    EXPECT_EQ(destroyed.ends, 1);
    EXPECT_EQ(destroyed.callbacks, 1);

    // A callback that fails does not stop the end.
    auto failing = Make<EmptyAnimation>(0.2f);
    EndProbe after;
    after.Watch(*failing);
    // The exception must not escape into the frame loop, and the end event and the change to idle
    // must still happen.
    failing->Play([] { throw std::runtime_error("listener failed"); });
    Frames(8, Dt);
    EXPECT_EQ(after.ends, 1);
    EXPECT_FALSE(failing->IsPlaying());
}

TEST_F(ComponentAnimationsTests, ScreenSlideReusesItsFirstStart) {
    Platform::Screen::SetSize(400, 800);
    auto animation = Make<UIScreenAnimation>(0.2f);
    animation->SetTarget({&animation->GetTransform()});
    animation->SetStartPosition(UIPosition::Top);
    // None stands for the position the target has when Play is called, here y = 100.
    animation->SetEndPosition(UIPosition::None);
    animation->SetLockPosition(UILockPosition::PosX);
    animation->GetTransform().SetPosition({50, 100, 0});
    animation->Play();
    const auto start = animation->WorldStartPosition();
    // The screen's centre is at 400 and its top edge 400 above it; twice that distance gives 400 +
    // 2 * 400 = 1200. The locked x stays at the target's own 50.
    EXPECT_FLOAT_EQ(start.y, 1200.0f);
    EXPECT_FLOAT_EQ(start.x, 50.0f);
    Frames(8, Dt);
    EXPECT_FLOAT_EQ(animation->GetTransform().Position().y, 100.0f);
    // On the second Play the start stays at the first one, (50, 1200), although the target has
    // moved. The end is read anew and becomes 300.
    animation->GetTransform().SetPosition({70, 300, 0});
    animation->Play();
    EXPECT_EQ(animation->WorldStartPosition(), start);
    EXPECT_FLOAT_EQ(animation->WorldEndPosition().y, 300.0f);
    Frames(8, Dt);
}

TEST_F(ComponentAnimationsTests, ScreenSlidePositionsLieTwiceAsFarFromTheCentreAsTheEdgesAndKeepTheLockedAxis) {
    Platform::Screen::SetSize(400, 800);
    struct Case {
        UIPosition position;
        UILockPosition lock;
        Platform::Vector3 world;
    };
    const Platform::Vector3 own{50, 100, 7};
    // On a 400 by 800 screen x is 200 - 400 = -200 or 200 + 400 = 600, and y is 400 - 800 = -400
    // or 400 + 800 = 1200. A locked axis takes its value from `own`, and z stays 7 in every row.
    const Case cases[] = {
        {UIPosition::Center, UILockPosition::None, {200, 400, 7}},
        {UIPosition::Top, UILockPosition::None, {200, 1200, 7}},
        {UIPosition::Bottom, UILockPosition::None, {200, -400, 7}},
        {UIPosition::Left, UILockPosition::None, {-200, 400, 7}},
        {UIPosition::Right, UILockPosition::None, {600, 400, 7}},
        {UIPosition::None, UILockPosition::None, own},
        {UIPosition::Left, UILockPosition::PosY, {-200, 100, 7}},
        {UIPosition::Bottom, UILockPosition::PosX, {50, -400, 7}},
        {UIPosition::Center, UILockPosition::PosX, {50, 400, 7}},
        {UIPosition::Center, UILockPosition::PosY, {200, 100, 7}},
    };
    for (const auto& c : cases) {
        // Each case needs a new animation, because one that has played keeps its first start
        // position.
        auto animation = Make<UIScreenAnimation>(0.2f);
        animation->SetTarget({&animation->GetTransform()});
        animation->GetTransform().SetPosition(own);
        animation->SetStartPosition(UIPosition::None);
        animation->SetEndPosition(c.position);
        animation->SetLockPosition(c.lock);
        animation->Play();
        const auto end = animation->WorldEndPosition();
        const auto at = std::to_string(static_cast<int>(c.position)) + "/" + std::to_string(static_cast<int>(c.lock));
        EXPECT_FLOAT_EQ(end.x, c.world.x) << at;
        EXPECT_FLOAT_EQ(end.y, c.world.y) << at;
        EXPECT_FLOAT_EQ(end.z, c.world.z) << at;
        EXPECT_EQ(animation->WorldStartPosition(), own) << at;
        // 0.4 s is twice the slide's length, so the target has arrived when its position is read.
        Frames(4, Dt);
        EXPECT_FLOAT_EQ(animation->GetTransform().Position().x, c.world.x) << at << " arrives";
        EXPECT_FLOAT_EQ(animation->GetTransform().Position().y, c.world.y) << at << " arrives";
    }
}

// Adds a builder for composites to the single-animation helpers; the children are made with Make
// and then handed over as object references.
class AnimationCompositesTests : public ComponentAnimationsTests {
protected:
    template <typename C>
    std::shared_ptr<C> Composite(std::vector<std::shared_ptr<AbstractAnimation>> children) {
        auto object = Platform::GameObject::Create("Composite");
        auto composite = object->AddComponent<C>();
        std::vector<Platform::ObjectRef<AbstractAnimation>> refs(children.begin(), children.end());
        composite->SetAnimations(refs);
        return composite;
    }
};

TEST_F(AnimationCompositesTests, AGroupEndsWithItsLongestChildAndAQueueTakesTheSum) {
    auto shortOne = Make<EmptyAnimation>(0.5f);
    auto longOne = Make<EmptyAnimation>(1.0f);
    auto group = Composite<AnimationGroup>({shortOne, longOne});
    EndProbe probe;
    group->Play(probe.Callback());
    // Both children are started by Play itself, before any frame has run.
    EXPECT_EQ(group->ActiveAnimationsCount(), 2);
    const int together = FramesUntil([&] { return probe.callbacks > 0; });
    EXPECT_GE(together, 10);
    EXPECT_LE(together, 15);

    // The same lengths in a queue add up to 1.5 s, at least 15 frames, against 10 for the group.
    auto queue = Composite<AnimationQueue>({Make<EmptyAnimation>(0.5f), Make<EmptyAnimation>(1.0f)});
    EndProbe queued;
    queue->Play(queued.Callback());
    const int inTurn = FramesUntil([&] { return queued.callbacks > 0; });
    EXPECT_GE(inTurn, 15);
    EXPECT_LE(inTurn, 22);
    EXPECT_EQ(queued.callbacks, 1);
    EXPECT_FALSE(queue->IsPlaying());
}

TEST_F(AnimationCompositesTests, StoppingAGroupStopsItsChildrenBeforeItNotifies) {
    auto a = Make<EmptyAnimation>(1.0f);
    auto b = Make<EmptyAnimation>(1.0f);
    auto group = Composite<AnimationGroup>({a, b});
    std::vector<std::string> order;
    a->OnAnimationEndEvent().AddListener([&] { order.push_back("a"); });
    b->OnAnimationEndEvent().AddListener([&] { order.push_back("b"); });
    group->OnAnimationEndEvent().AddListener([&] { order.push_back("group"); });
    group->Play([&] { order.push_back("callback"); });
    Frames(3, Dt);
    group->Stop();
    // The children stop in the order they were given, then the group raises its own end event, and
    // its callback comes last. A listener on the group can rely on the children being idle.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "group", "callback"}));
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(group->IsPlaying());
}

TEST_F(AnimationCompositesTests, AGroupWithNothingToPlayStillEnds) {
    auto empty = Composite<AnimationGroup>({});
    EndProbe probe;
    empty->Play(probe.Callback());
    Frames(3, Dt);
    EXPECT_EQ(probe.callbacks, 1);
    // A scale animation without a target never starts, so the group must not wait for an end event
    // from it.
    auto invalid = Composite<AnimationGroup>({Make<ScaleAnimation>()});
    EndProbe invalidProbe;
    invalid->Play(invalidProbe.Callback());
    Frames(3, Dt);
    EXPECT_EQ(invalidProbe.callbacks, 1);
    EXPECT_FALSE(invalid->IsPlaying());
}

}  // namespace
