#pragma once
// The size of the drawing surface in pixels and its density. The renderer sets it; screen
// canvases follow it.
#include "Platform/Core/Signal.h"

namespace Platform {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static Signal<int, int>& SizeChanged();
};

}  // namespace Platform
