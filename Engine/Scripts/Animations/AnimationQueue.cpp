/*
 * Starts each live child in list order and waits for its job before starting the next.
 */
#include "Engine/Scripts/Animations/AnimationQueue.h"

namespace Korvashane::Engine::Animations {

namespace Routines = Platform::Routines;

Routines::Routine AnimationQueue::PlayChildren() {
    // A copy, since the list may be replaced during a wait.
    auto children = _animations;
    for (auto& animation : children) {
        auto* a = animation.Get();
        if (!a)
            continue;
        auto job = a->Begin();
        if (job.IsRunning())
            co_yield job;
    }
}

}  // namespace Korvashane::Engine::Animations
