#pragma once
// Routes the frame's pointer samples to the UI: a press goes to the topmost graphic under the
// pointer (highest sorting order, then last drawn) that is a raycast target and not in a
// group that lets pointers through; from there, up the parents, to the first handler.
// A press that moves more than the drag threshold becomes a drag of the nearest drag handler,
// and then is no longer a click. Runs in the Input phase.
#include <memory>
#include <optional>

#include "Platform/Core/Vector2.h"
#include "Platform/UI/DrawList.h"

namespace Platform {
class GameObject;
}

namespace Platform::UI {

class InputRouter {
public:
    static void Attach();
    // The topmost hit at a screen point, if any.
    static std::optional<DrawItem> Raycast(Vector2 screenPoint);
    static float DragThreshold();
    static void SetDragThreshold(float pixels);
};

}  // namespace Platform::UI
