#pragma once
// Focus and pause of the application as a whole. Changes reach every component enabled on
// an active object (OnApplicationFocus / OnApplicationPause), then the signals.
#include "Platform/Core/Signal.h"

namespace Platform {

class Application {
public:
    static bool IsFocused();
    static bool IsPaused();
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static Signal<bool>& FocusChanged();
    static Signal<bool>& PauseChanged();
    // Ends the run at the end of the current frame.
    static void Quit();
    // The frames a second the window loop paces itself to when the display does not; zero or
    // less (the default, -1) leaves it to the platform: DefaultFrameRate.
    static constexpr int DefaultFrameRate = 60;
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
};

}  // namespace Platform
