#pragma once
// The continued-progress routine that times every board animation.
#include <functional>

#include "Platform/Routines/Routine.h"

namespace Korvashane::Tessaline::Features::Game {

class AnimationsUtils {
public:
    using ProgressCallback = std::function<void(float)>;
    using CompleteCallback = std::function<void()>;

    // Not started: after `delay` seconds reports 0, then once per frame the elapsed share of
    // `duration` (0..1); at 1 it reports 1 once more, calls `onComplete` (optional) and ends.
    // A zero duration reports 1 twice in the first frame after the start.
    static Platform::Routines::Routine ContinuesEnumerator(float duration, float delay,
                                                           ProgressCallback progressCallback,
                                                           CompleteCallback onComplete = {});
};

}  // namespace Korvashane::Tessaline::Features::Game
