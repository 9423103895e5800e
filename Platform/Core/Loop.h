#pragma once
// The frame loop. Each frame runs its phases in this order:
//   Input, Update, Routines, MainThreadQueue (async continuations, timers, posted work),
//   LateUpdate, Render, EndOfFrame (end-of-frame waits, deferred destruction).
// Modules attach handlers to a phase; within a phase they run in the order attached.
// A handler that throws is logged and the frame goes on.
#include <functional>
#include <optional>

#include "Platform/Core/Signal.h"

namespace Platform {

enum class FramePhase { Input, Update, Routines, MainThreadQueue, LateUpdate, Render, EndOfFrame };

class Loop {
public:
    static Connection On(FramePhase phase, std::function<void()> handler);

    // One frame; its delta is the fixed delta when set, else the clock's time since the last frame.
    static void RunFrame();
    // Tests: moves a ManualClock by `seconds` (when the clock is one) and runs a frame of that delta.
    static void Step(double seconds);
    static void StepFrames(int count, double seconds);

    static void SetFixedDelta(std::optional<double> seconds);
    static std::optional<double> FixedDelta();

    static bool IsInFrame();
    static FramePhase CurrentPhase();

    static void RequestQuit();
    static bool QuitRequested();

    // Starts time and frames again from zero; modules drop their pending work through OnReset.
    static void Reset();
    static Signal<>& OnReset();
};

}  // namespace Platform
