#include "Engine/Scripts/Device/DeviceDisplay.h"

#include "Platform/Core/Screen.h"

namespace Korvashane::Engine::Device {

double DeviceDisplay::ScaleFactor() {
    const double dpi = ScreenFigures().dpi;
    return dpi > 0 ? dpi / BaselineDpi : 0.0;
}

LinuxInfoProvider::ScreenFigures DeviceDisplay::ScreenFigures() {
    return {Platform::Screen::Width(), Platform::Screen::Height(), Platform::Screen::Dpi()};
}

}  // namespace Korvashane::Engine::Device
