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

    // The longest delta a frame is given on the clock.
    static constexpr double kMaximumDelta = 1.0 / 3;

    // One frame; its delta is the fixed delta when set, else the clock's time since the
    // previous frame began, at most kMaximumDelta.
    static void RunFrame();
    // Tests: moves a ManualClock by `seconds` (when the clock is one) and runs a frame of that delta.
    static void Step(double seconds);
    static void StepFrames(int count, double seconds);

    static void SetFixedDelta(std::optional<double> seconds);
    static std::optional<double> FixedDelta();

    static bool IsInFrame();
    static FramePhase CurrentPhase();

    // Idle tracking, so a window can sleep while nothing moves. A frame is needed when one was
    // requested since the last frame began (a changed picture, input), or when a wake source
    // says so: each lowers `soonest` to the seconds until it next needs a frame (0: the next
    // one) and leaves it alone when it needs none.
    static void RequestFrame();
    static Connection AddWakeSource(std::function<void(double& soonest)> source);
    // Seconds until some module needs a frame; 0 when one is needed now; none when all is still.
    static std::optional<double> SecondsUntilFrameNeeded();

    static void RequestQuit();
    static bool QuitRequested();

    // Starts time and frames again from zero; modules drop their pending work through OnReset.
    static void Reset();
    static Signal<>& OnReset();
};

}  // namespace Platform
