#pragma once
// Input for tests and scripted runs. The posting calls queue events for the next frame;
// the gesture calls post and run frames themselves (Loop::Step with the given frame time),
// so a test reads: SyntheticInput::Tap("Canvas/Play"); then checks the result.
// Points are screen pixels from the lower-left corner.
#include <string_view>

#include "Platform/Core/KeyCode.h"
#include "Platform/Core/Vector2.h"

namespace Platform::UI {

class SyntheticInput {
public:
    static void PointerDown(Vector2 point);
    static void PointerMove(Vector2 point);
    static void PointerUp(Vector2 point);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);

    // Down in one frame, up in the next.
    static void Tap(Vector2 point, double frameSeconds = 1.0 / 60);
    // On the centre of the object at that name path; false when there is none (or it is
    // not active), and nothing is sent.
    static bool Tap(std::string_view path, double frameSeconds = 1.0 / 60);
    // Down, `frames` moves in equal steps (one per frame), up in the frame after the last.
    static void Drag(Vector2 from, Vector2 to, int frames = 10, double frameSeconds = 1.0 / 60);
    static bool Drag(std::string_view path, Vector2 offset, int frames = 10, double frameSeconds = 1.0 / 60);
    // Down and up in two frames.
    static void PressKey(KeyCode key, double frameSeconds = 1.0 / 60);

    // The screen point at the centre of an object's rectangle, if it exists and is active.
    static bool CenterOf(std::string_view path, Vector2& point);
};

}  // namespace Platform::UI
