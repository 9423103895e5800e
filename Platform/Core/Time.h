#pragma once
// Frame time as the game reads it. The loop updates it once per frame; everything else
// only reads. Real time comes from the process clock, which tests replace.
#include <chrono>
#include <cstdint>
#include <memory>

#include "Platform/Core/Clock.h"

namespace Platform {

class Time {
public:
    static std::int64_t FrameCount();
    static double DeltaTime();          // scaled
    static double UnscaledDeltaTime();
    static double TimeScale();
    static void SetTimeScale(double scale);
    static double TimeSinceStart();            // scaled seconds since the loop started
    static double UnscaledTimeSinceStart();    // unscaled frame time since the loop started
    static double RealtimeSinceStartup();      // clock seconds since the loop started, between frames too

    static std::chrono::system_clock::time_point UtcNow();
    // Local wall-clock time as a time point whose UTC fields read as the local date and time.
    static std::chrono::system_clock::time_point LocalNow();
    static std::int64_t UtcOffsetSeconds();
    // Tests pin the offset; by default it is the system's.
    static void SetUtcOffsetSeconds(std::int64_t offset);

    static IClock& Clock();
    static void SetClock(std::shared_ptr<IClock> clock);
    // Installs a fresh ManualClock and answers it.
    static std::shared_ptr<ManualClock> UseManualClock();
    static std::shared_ptr<IClock> SharedClock();

    // Called by the loop only.
    static void BeginFrame(double unscaledDelta);
    static void ResetFrames();
};

}  // namespace Platform
