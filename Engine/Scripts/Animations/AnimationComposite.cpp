/*
 * Runs the cycle that groups and queues share: start delay, start event, children, end delay, end
 * notification, repeated while looping. Play replaces a running job without notifying, while Stop
 * ends it with a notification. The _play counter ties each job to its start, so a job whose end
 * handler restarted or stopped the composite can tell that it is outdated.
 */
#include "Engine/Scripts/Animations/AnimationComposite.h"

#include <exception>
#include <limits>
#include <string>

#include "Engine/Scripts/Logging/KVLog.h"

namespace Korvashane::Engine::Animations {

namespace Routines = Platform::Routines;

namespace {
// Smallest positive float: zero and negative delays skip the wait instead of yielding for it.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
}

// Events, the waiting callback and the job handle are left out, so a copy starts idle with nobody
// listening.
AnimationComposite::AnimationComposite(const AnimationComposite& other)
    : AbstractAnimation(other),
      _animations(other._animations),
      _playOnAwake(other._playOnAwake),
      _loop(other._loop),
      _startDelay(other._startDelay),
      _endDelay(other._endDelay) {}

int AnimationComposite::ActiveAnimationsCount() const {
    int count = 0;
    for (auto& animation : _animations)
        if (auto* a = animation.Get(); a && a->IsPlaying())
            ++count;
    return count;
}

bool AnimationComposite::IsChildAnimationPlaying() const {
    return ActiveAnimationsCount() > 0;
}

void AnimationComposite::Play() {
    if (!IsAlive()) {
        // A destroyed animation cannot play; whoever waits on it hears its end at once.
        NotifyEnd();
        return;
    }
    // Silent stop: the waiting callback stays in place and hears the end of the new run instead.
    StopJob(false);
    _animationJob = StartAnimationRoutine(AnimationJob(++_play));
}

void AnimationComposite::Play(Callback callback) {
    _instigatorCallback = ChainCallback(std::move(_instigatorCallback), std::move(callback));
    Play();
}

void AnimationComposite::WithOnCompleteCallback(Callback callback) {
    _instigatorCallback = ChainCallback(std::move(_instigatorCallback), std::move(callback));
}

Routines::RoutineHandle AnimationComposite::Begin() {
    Play();
    return _animationJob;
}

void AnimationComposite::Stop() {
    StopJob(true);
}

void AnimationComposite::OnEnable() {
    if (_playOnAwake)
        Play();
}

void AnimationComposite::StopJob(bool notify) {
    if (!_animationJob.IsRunning())
        return;
    StopAnimationRoutine(_animationJob);
    ++_play;
    for (auto& animation : _animations)
        if (auto* a = animation.Get())
            a->Stop();
    // The state is reset before notifying, so that what an end handler sets up by calling Play is
    // not overwritten afterwards.
    _animationJob = {};
    SetIsPlaying(false);
    if (notify)
        NotifyEnd();
}

void AnimationComposite::NotifyEnd() {
    try {
        _onAnimationEnd.Invoke();
    } catch (const std::exception& e) {
        Logging::KVLog::LogError(std::string("Animation end event failed: ") + e.what());
    }
    // Taken out before the call, so it runs once and may register a new callback without losing
    // it.
    auto callback = std::move(_instigatorCallback);
    _instigatorCallback = nullptr;
    InvokeCallback(callback);
}

Routines::Routine AnimationComposite::AnimationJob(std::uint64_t play) {
    SetIsPlaying(true);
    do {
        if (_startDelay > Epsilon)
            co_yield Routines::WaitForSeconds{_startDelay};
        try {
            _onAnimationStart.Invoke();
        } catch (const std::exception& e) {
            Logging::KVLog::LogError(std::string("Animation start event failed: ") + e.what());
        }
        co_yield PlayChildren();
        if (_endDelay > Epsilon)
            co_yield Routines::WaitForSeconds{_endDelay};
        // When looping, the end event fires after every cycle, but a callback only at the first
        // cycle end after it was set.
        NotifyEnd();
        // An end handler that played or stopped this composite again owns it now.
        if (play != _play)
            co_return;
    } while (_loop);
    SetIsPlaying(false);
}

}  // namespace Korvashane::Engine::Animations
