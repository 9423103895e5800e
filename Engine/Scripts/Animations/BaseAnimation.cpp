/*
 * Drives one animation as a coroutine that feeds curve values to OnAnimationUpdate and reports its
 * end through NotifyEnd. Play, Stop and the job share the handle, the pending callback and a play
 * number. The number changes with each start and each effective stop, which lets a job that was
 * replaced from its own end handler notice it and leave the state alone. Derived classes capture
 * their start state in OnAnimationInit and apply progress in the update.
 */
#include "Engine/Scripts/Animations/BaseAnimation.h"

#include <exception>
#include <limits>
#include <string>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Engine/Scripts/MainCamera.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"

namespace Korvashane::Engine::Animations {

namespace Routines = Platform::Routines;

namespace {
// The smallest positive float: zero and negative delays skip their wait, while a delay such as
// 0.001 yields one.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// Logs an exception from a listener instead of passing it on, so one failing handler cannot keep
// the later end steps from running.
template <typename F>
void RaiseGuarded(const char* what, F&& raise) {
    try {
        raise();
    } catch (const std::exception& e) {
        Logging::KVLog::LogError(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Logging::KVLog::LogError(std::string(what) + " failed");
    }
}
}  // namespace

// Copies the settings only. Listeners, pending callback, job handle and play number start fresh,
// so a copy neither controls nor reports the source's running job.
BaseAnimation::BaseAnimation(const BaseAnimation& other)
    : AbstractAnimation(other),
      _playOnAwake(other._playOnAwake),
      _loop(other._loop),
      _animationSpeed(other._animationSpeed),
      _animationCurve(other._animationCurve),
      _stopOnDisable(other._stopOnDisable),
      _startDelay(other._startDelay),
      _endDelay(other._endDelay) {}

void BaseAnimation::Play() {
    if (!IsAlive()) {
        // A destroyed animation cannot play; whoever waits on it hears its end at once.
        NotifyEnd();
        return;
    }
    // The pending callback is left in place when a job is cut here, so a caller waiting on the old
    // play hears the end of the new one.
    if (_animationJob.IsRunning()) {
        StopAnimationRoutine(_animationJob);
        SetIsPlaying(false);
        _animationJob = {};
    }
    _animationJob = StartAnimationRoutine(AnimationJob(++_play));
}

// The callback is chained before starting, because a job with invalid settings can finish within
// its first step.
void BaseAnimation::Play(Callback callback) {
    _instigatorCallback = ChainCallback(std::move(_instigatorCallback), std::move(callback));
    Play();
}

void BaseAnimation::WithOnCompleteCallback(Callback callback) {
    _instigatorCallback = ChainCallback(std::move(_instigatorCallback), std::move(callback));
}

Routines::RoutineHandle BaseAnimation::Begin() {
    Play();
    return _animationJob;
}

void BaseAnimation::Stop() {
    if (!_animationJob.IsRunning())
        return;
    StopAnimationRoutine(_animationJob);
    // A job that stops itself from an end handler goes on to its next wait; the new number makes
    // it return there.
    ++_play;
    SetIsPlaying(false);
    // The handle is cleared before notifying, so a handler that calls Play keeps the handle of its
    // new job.
    _animationJob = {};
    NotifyEnd();
}

// Runs at each enable, so re-enabling plays again and cuts a job that is still running.
void BaseAnimation::OnEnable() {
    if (_playOnAwake)
        Play();
}

const Platform::Camera* BaseAnimation::RenderCamera() const {
    if (auto main = MainCamera::Instance())
        if (auto object = main->GetRendererCamera())
            if (auto camera = object->GetComponent<Platform::Camera>())
                return camera.get();
    return Platform::Camera::Main();
}

void BaseAnimation::NotifyEnd() {
    RaiseGuarded("OnAnimationEnd", [&] { OnAnimationEnd(); });
    RaiseGuarded("Animation end event", [&] { _onAnimationEnd.Invoke(); });
    // Cleared before the call, so the callback may set the next one.
    auto callback = std::move(_instigatorCallback);
    // Moving from a callback need not leave it empty; without this it could fire a second time.
    _instigatorCallback = nullptr;
    InvokeCallback(callback);
}

Routines::Routine BaseAnimation::AnimationJob(std::uint64_t play) {
    if (!IsAnimationSettingsValid()) {
        LogWarning("not valid state");
        // Nothing played, so no end event; only a waiter hears that it is over.
        auto callback = std::move(_instigatorCallback);
        _instigatorCallback = nullptr;
        InvokeCallback(callback);
        co_return;
    }
    SetIsPlaying(true);
    bool broken = false;
    try {
        // Called once per job, outside the loop, so repeated cycles start from the same captured
        // state.
        OnAnimationInit();
        for (;;) {
            // Shows the starting state during the start delay as well, and resets it on each new
            // cycle.
            OnAnimationUpdate(0);
            if (_startDelay > Epsilon)
                co_yield Routines::WaitForSeconds{_startDelay};
            RaiseGuarded("Animation start event", [&] { _onAnimationStart.Invoke(); });
            co_yield Routines::WaitForEndOfFrame{};
            co_yield Routines::WaitForEndOfFrame{};

            const auto& keys = _animationCurve.Keys();
            const float span = keys.empty() ? 0.0f : keys.back().time - keys.front().time;
            float t = 0;
            // The comparison includes the end, so a curve with one key or none (span 0) still gets
            // one update and one frame.
            while (t <= span) {
                if (!IsAnimationSettingsValid())
                    break;
                OnAnimationUpdate(_animationCurve.Evaluate(t));
                co_yield Routines::WaitForNextFrame{};
                // Read after the wait, so it is the new frame's delta. At speed 2 a 0.25 s frame
                // adds 0.5: a curve of span 1 is evaluated at 0, 0.5 and 1, then the loop ends.
                t += static_cast<float>(Platform::Time::DeltaTime()) * _animationSpeed;
            }
            if (!IsAnimationSettingsValid()) {
                // The target went away midway: the animation is over.
                LogWarning("not valid state");
                broken = true;
                break;
            }
            // Frame steps rarely land on the end. With steps of 0.4 over a span of 1 the last
            // evaluation is at 0.8, so the final key's value is applied here.
            OnAnimationUpdate(keys.empty() ? _animationCurve.Evaluate(0) : keys.back().value);
            if (_endDelay > Epsilon)
                co_yield Routines::WaitForSeconds{_endDelay};
            // Runs at the end of every cycle, but the completion callback is taken by the first,
            // so later cycles raise only the hook and the event.
            NotifyEnd();
            // An end handler that played or stopped this animation again owns it now; a job
            // stopped from inside still runs up to its next wait, and must not touch it.
            if (play != _play)
                co_return;
            if (_stopOnDisable && !GetGameObject().ActiveInHierarchy())
                co_return;
            if (!_loop)
                break;
            if (!IsAnimationSettingsValid()) {
                LogWarning("not valid state");
                co_return;
            }
        }
    } catch (const std::exception& e) {
        LogWarning(e.what());
        broken = true;
    } catch (...) {
        LogWarning("animation failed");
        broken = true;
    }
    SetIsPlaying(false);
    // A normal finish has already notified inside the loop; this covers a lost target or an
    // exception, so waiters are released.
    if (broken)
        NotifyEnd();
}

}  // namespace Korvashane::Engine::Animations
