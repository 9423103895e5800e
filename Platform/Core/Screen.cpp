/*
 * Holds one process-wide surface size and density, and tells receivers when the size changes.
 */
#include "Platform/Core/Screen.h"

#include <algorithm>

namespace Platform {
namespace {
struct ScreenState {
    int width = 540;
    int height = 960;
    float dpi = 160;
    Signal<int, int> changed;
};
ScreenState& S() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }

void Screen::SetSize(int width, int height) {
    // At least one pixel each way, so 0 by -5 becomes 1 by 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto& s = S();
    if (s.width == width && s.height == height) return;
    // Stored before the signal, so receivers that read Width() or Height() get the new size.
    s.width = width;
    s.height = height;
    s.changed.Emit(width, height);
}

// Zero, negative and NaN fall back to 160; no signal is raised for density.
void Screen::SetDpi(float dpi) { S().dpi = dpi > 0 ? dpi : 160; }
Signal<int, int>& Screen::SizeChanged() { return S().changed; }

}  // namespace Platform
