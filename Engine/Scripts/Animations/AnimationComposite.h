#pragma once
// What a group and a queue of animations share: the layout of their cycles (delays, events,
// looping), the children, and stopping a job with or without the end notification (stopping
// also stops every child, each notifying its own end).
#include <cstdint>
#include <vector>

#include "Engine/Scripts/Animations/AbstractAnimation.h"
#include "Platform/Core/ComponentEvent.h"
#include "Platform/Core/ObjectRef.h"

namespace Korvashane::Engine::Animations {

class AnimationComposite : public AbstractAnimation {
public:
    AnimationComposite() = default;
    AnimationComposite(const AnimationComposite& other);

    void Play() override;
    void Play(Callback callback) override;
    void Stop() override;
    Platform::Routines::RoutineHandle Begin() override;
    void WithOnCompleteCallback(Callback callback) override;

    int ActiveAnimationsCount() const;
    bool IsChildAnimationPlaying() const;

    // Layout.
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    void SetLoop(bool value) { _loop = value; }
    void SetAnimations(std::vector<Platform::ObjectRef<AbstractAnimation>> animations) {
        _animations = std::move(animations);
    }
    const std::vector<Platform::ObjectRef<AbstractAnimation>>& Animations() const { return _animations; }
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    void SetEndDelay(float seconds) { _endDelay = seconds; }
    Platform::ComponentEvent<>& OnAnimationStartEvent() { return _onAnimationStart; }
    Platform::ComponentEvent<>& OnAnimationEndEvent() { return _onAnimationEnd; }

protected:
    // One cycle's children part: the group plays them together, the queue one after another.
    virtual Platform::Routines::Routine PlayChildren() = 0;

    void OnEnable() override;

    std::vector<Platform::ObjectRef<AbstractAnimation>> _animations;

private:
    // `play` tells this job from a later one started while it still runs its last step.
    Platform::Routines::Routine AnimationJob(std::uint64_t play);
    void StopJob(bool notify);
    void NotifyEnd();

    bool _playOnAwake = false;
    bool _loop = false;
    float _startDelay = 0;
    float _endDelay = 0;
    Platform::ComponentEvent<> _onAnimationStart;
    Platform::ComponentEvent<> _onAnimationEnd;
    Platform::Routines::RoutineHandle _animationJob;
    Callback _instigatorCallback;
    std::uint64_t _play = 0;
};

}  // namespace Korvashane::Engine::Animations
