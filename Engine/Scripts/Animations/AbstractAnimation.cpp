/*
 * Gives animations their guarded play and stop helpers, access to the shared routine handler, and
 * the chaining and calling of completion callbacks. Derived classes supply Play and Stop; the
 * helpers consult IsPlaying first, so they rely on that flag being kept current through
 * SetIsPlaying.
 */
#include "Engine/Scripts/Animations/AbstractAnimation.h"

#include <exception>
#include <string>

#include "Engine/Scripts/Animations/AnimationsHandler.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Core/GameObject.h"

namespace Korvashane::Engine::Animations {

void AbstractAnimation::Restart() {
    if (IsPlaying())
        Stop();
    Play();
}

void AbstractAnimation::StopIfPlaying() {
    if (IsPlaying())
        Stop();
}

void AbstractAnimation::PlayIfNotStarted() {
    if (!IsPlaying())
        Play();
}

void AbstractAnimation::PlayIfNotStarted(Callback callback) {
    if (!IsPlaying())
        Play(std::move(callback));
}

void AbstractAnimation::SetPlaying(bool playing) {
    if (playing && !IsPlaying())
        Play();
    else if (!playing && IsPlaying())
        Stop();
}

void AbstractAnimation::OnDestroy() {
    if (IsPlaying())
        Stop();
}

Platform::Routines::RoutineHandle AbstractAnimation::StartAnimationRoutine(
    Platform::Routines::Routine animation) {
    // The handler is held weakly and may be gone since the last start; it is then fetched again
    // and remembered so that StopAnimationRoutine reaches the same one.
    auto handler = _routinesHandler.lock();
    if (!handler || !handler->IsAlive()) {
        handler = AnimationsHandler::Instance();
        _routinesHandler = handler;
    }
    return handler->StartAnimationRoutine(*this, std::move(animation));
}

// Without a live handler the handle is stopped directly.
void AbstractAnimation::StopAnimationRoutine(const Platform::Routines::RoutineHandle& animation) {
    if (auto handler = _routinesHandler.lock(); handler && handler->IsAlive())
        handler->StopAnimationRoutine(animation);
    else
        animation.Stop();
}

void AbstractAnimation::LogWarning(std::string_view message) const {
    Logging::KVLog::LogWarning(std::string("Animation ") +
                               (IsAlive() ? GetGameObject().Path() : std::string("?")) + ": " +
                               std::string(message));
}

// With one side empty the other is returned as it is; otherwise a failure of the first is held
// until the second has run and then rethrown, so the caller still sees it.
AbstractAnimation::Callback AbstractAnimation::ChainCallback(Callback existing, Callback added) {
    if (!existing)
        return added;
    if (!added)
        return existing;
    return [first = std::move(existing), second = std::move(added)] {
        // Each runs even when the other fails.
        std::exception_ptr failure;
        try {
            first();
        } catch (...) {
            failure = std::current_exception();
        }
        second();
        if (failure)
            std::rethrow_exception(failure);
    };
}

void AbstractAnimation::InvokeCallback(const Callback& callback) const {
    if (!callback)
        return;
    // Both catches keep a failing callback from escaping into the animation code that reports its
    // end.
    try {
        callback();
    } catch (const std::exception& e) {
        LogWarning(e.what());
    } catch (...) {
        LogWarning("completion callback failed");
    }
}

}  // namespace Korvashane::Engine::Animations
