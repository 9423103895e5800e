#pragma once
// A curve-driven animation. Each play runs cycles on scaled game time (a time scale of 0 holds
// it): progress 0, the start delay, the start event, two end-of-frame waits, the curve over
// its keys' time span (times the speed), the curve's last value, the end delay, then the end
// notification (OnAnimationEnd, the end event, the one-shot completion callback). It starts
// again when looping. Play() cuts a running job silently; Stop() cuts it and notifies.
// Settings that do not allow playing (a missing target) end the job: at start with only the
// completion callback (nothing played, so no end event), once a target is gone midway with the
// whole end notification; either way waiters go on.
#include <cstdint>
#include <functional>

#include "Engine/Scripts/Animations/AbstractAnimation.h"
#include "Platform/Core/Camera.h"
#include "Platform/Core/ComponentEvent.h"
#include "Platform/UI/AnimationCurve.h"

namespace Korvashane::Engine::Animations {

class BaseAnimation : public AbstractAnimation {
public:
    BaseAnimation() = default;
    BaseAnimation(const BaseAnimation& other);

    void Play() override;
    void Play(Callback callback) override;
    void Stop() override;
    Platform::Routines::RoutineHandle Begin() override;
    void WithOnCompleteCallback(Callback callback) override;

    float AnimationSpeed() const { return _animationSpeed; }
    void SetAnimationSpeed(float speed) { _animationSpeed = speed; }
    bool IsLoopAnimation() const { return _loop; }
    void SetIsLoopAnimation(bool loop) { _loop = loop; }
    // The main camera's renderer camera when there is one, else the engine's main camera.
    const Platform::Camera* RenderCamera() const;

    // Layout.
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    void SetAnimationCurve(Platform::UI::AnimationCurve curve) { _animationCurve = std::move(curve); }
    const Platform::UI::AnimationCurve& AnimationCurve() const { return _animationCurve; }
    void SetStopOnDisable(bool value) { _stopOnDisable = value; }
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    void SetEndDelay(float seconds) { _endDelay = seconds; }
    Platform::ComponentEvent<>& OnAnimationStartEvent() { return _onAnimationStart; }
    Platform::ComponentEvent<>& OnAnimationEndEvent() { return _onAnimationEnd; }

protected:
    virtual bool IsAnimationSettingsValid() const = 0;
    virtual void OnAnimationInit() {}
    virtual void OnAnimationEnd() {}
    virtual void OnAnimationUpdate(float /*progress*/) {}

    void OnEnable() override;

private:
    // `play` tells this job from a later one started while it still runs its last step.
    Platform::Routines::Routine AnimationJob(std::uint64_t play);
    void NotifyEnd();

    bool _playOnAwake = false;
    bool _loop = false;
    float _animationSpeed = 1;
    Platform::UI::AnimationCurve _animationCurve = Platform::UI::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool _stopOnDisable = false;
    float _startDelay = 0;
    float _endDelay = 0;
    Platform::ComponentEvent<> _onAnimationStart;
    Platform::ComponentEvent<> _onAnimationEnd;
    Platform::Routines::RoutineHandle _animationJob;
    Callback _instigatorCallback;
    std::uint64_t _play = 0;
};

}  // namespace Korvashane::Engine::Animations
