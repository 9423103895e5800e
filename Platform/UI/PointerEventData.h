#pragma once
#include "Platform/Core/Vector2.h"

namespace Platform::UI {

// One pointer's state as the handlers see it. Positions are screen pixels, origin lower left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;       // since the previous event of this press
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace Platform::UI
