/*
 * Drives a callback with the elapsed share of a duration, one call per frame. ContinuesEnumerator
 * is an ordinary function, so a missing progress callback throws at the call itself and not later
 * inside the routine. It then moves both callbacks into the coroutine Continues, which holds them
 * by value, so they outlive the caller's own copies.
 */
#include "Scripts/Features/Game/Views/AnimationsUtils.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Time.h"

namespace Korvashane::Tessaline::Features::Game {
namespace {

Platform::Routines::Routine Continues(float duration, float delay,
                                      AnimationsUtils::ProgressCallback progressCallback,
                                      AnimationsUtils::CompleteCallback onComplete) {
    if (!Platform::Mathf::Approximately(delay, 0.0f))
        co_yield Platform::Routines::WaitForSeconds{delay};
    // A zero duration takes its own path because elapsed / duration would otherwise divide by
    // zero.
    const bool instant = Platform::Mathf::Approximately(duration, 0.0f);
    float elapsed = 0;
    if (!instant)
        progressCallback(0.0f);
    for (;;) {
        co_yield Platform::Routines::WaitForNextFrame{};
        elapsed += static_cast<float>(Platform::Time::DeltaTime());
        const float progress = instant ? 1.0f : Platform::Mathf::Clamp01(elapsed / duration);
        progressCallback(progress);
        // Approximately also accepts a value just under 1, so the extra call hands the callback an
        // exact 1.
        if (Platform::Mathf::Approximately(progress, 1.0f)) {
            progressCallback(1.0f);
            if (onComplete)
                onComplete();
            co_return;
        }
    }
}

}  // namespace

Platform::Routines::Routine AnimationsUtils::ContinuesEnumerator(float duration, float delay,
                                                                 ProgressCallback progressCallback,
                                                                 CompleteCallback onComplete) {
    if (!progressCallback)
        throw Platform::ArgumentNullException("progressCallback");
    return Continues(duration, delay, std::move(progressCallback), std::move(onComplete));
}

}  // namespace Korvashane::Tessaline::Features::Game
