#pragma once
// The screen's figures as the device reports them.
#include "Engine/Scripts/Device/LinuxInfoProvider.h"

namespace Korvashane::Engine::Device {

class DeviceDisplay {
public:
    // The dots per inch of a scale factor of 1.
    static constexpr double BaselineDpi = 160.0;

    // Dots per inch ÷ 160; 0 when the screen does not tell its dots per inch.
    static double ScaleFactor();

    // The screen's size in pixels and its dots per inch, from the platform's screen.
    static LinuxInfoProvider::ScreenFigures ScreenFigures();
};

}  // namespace Korvashane::Engine::Device
