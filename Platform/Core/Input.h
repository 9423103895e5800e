#pragma once
// Raw input of the frame: keys and the pointer (the finger; a mouse acts as one). Input
// sources (the window, synthetic test input) post events at any time on the main thread;
// they take effect in the Input phase of the next frame, in order. Positions are screen
// pixels with the origin at the lower-left corner.
#include <vector>

#include "Platform/Core/KeyCode.h"
#include "Platform/Core/Signal.h"
#include "Platform/Core/Vector2.h"

namespace Platform {

enum class PointerAction { Down, Move, Up };

struct PointerSample {
    PointerAction action = PointerAction::Move;
    Vector2 position;
    int pointerId = 0;
};

class Input {
public:
    static void PostKey(KeyCode key, bool down);
    static void PostPointer(PointerSample sample);

    // This frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    static const std::vector<PointerSample>& PointerSamples();
    static Vector2 PointerPosition();
    static bool IsPointerDown();

    // Raised in the Input phase with the frame's pointer samples, after the key state is set.
    static Signal<>& FrameInput();
    // Attaches to the loop (done by every posting call; UI input routing calls it first).
    static void Attach();
};

}  // namespace Platform
