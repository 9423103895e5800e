#pragma once
// The base of every component animation. Its job runs on the shared AnimationsHandler with
// this component as owner. An animation always reports its end to the completion callback,
// by whatever path it ends (finished, stopped, destroyed, target gone, invalid settings, a
// failure), so nothing that waits on it waits forever; a callback set while an earlier one is
// still waiting joins it instead of dropping it.
#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Scripts/UI/ITransitionAnimation.h"
#include "Platform/Core/Component.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"

namespace Korvashane::Engine::Animations {

class AnimationsHandler;

class AbstractAnimation : public Platform::Component, public UI::ITransitionAnimation {
public:
    using Callback = std::function<void()>;

    AbstractAnimation() = default;
    // A copy shares the layout, not the running state.
    AbstractAnimation(const AbstractAnimation& other)
        : Platform::Component(other), UI::ITransitionAnimation() {}

    bool IsPlaying() const override { return _isPlaying; }
    void SetIsPlaying(bool playing) { _isPlaying = playing; }

    void Play() override = 0;
    virtual void Play(Callback callback) = 0;
    virtual void Stop() = 0;
    // Plays and answers the job's handle, which a routine can wait on.
    virtual Platform::Routines::RoutineHandle Begin() = 0;
    virtual void WithOnCompleteCallback(Callback callback) = 0;

    void Restart();
    void StopIfPlaying() override;
    void PlayIfNotStarted();
    void PlayIfNotStarted(Callback callback);
    void SetPlaying(bool playing);

protected:
    void OnDestroy() override;

    Platform::Routines::RoutineHandle StartAnimationRoutine(Platform::Routines::Routine animation);
    void StopAnimationRoutine(const Platform::Routines::RoutineHandle& animation);
    void LogWarning(std::string_view message) const;

    // Both callbacks run, the earlier first.
    static Callback ChainCallback(Callback existing, Callback added);
    // Calls a one-shot completion callback; its failure is logged and dropped.
    void InvokeCallback(const Callback& callback) const;

private:
    std::weak_ptr<AnimationsHandler> _routinesHandler;
    bool _isPlaying = false;
};

}  // namespace Korvashane::Engine::Animations
