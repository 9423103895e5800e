#pragma once
// What is on screen, in drawing order: the graphics of every canvas, canvases by ascending
// sorting order (ties in scene and hierarchy order), graphics within a canvas depth-first.
// Renderers draw it front to back; pointer routing reads it back to front.
#include <vector>

#include <optional>

#include "Platform/Core/Rect.h"

namespace Platform::UI {

class Graphic;
class Canvas;

struct DrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    float alpha = 1;              // canvas groups' alpha
    bool interactable = true;     // canvas groups allow interaction
    bool blocksRaycasts = true;   // canvas groups let pointers hit it
    std::optional<Rect> clip;     // world rectangle of the masks above it
};

class DrawList {
public:
    static std::vector<DrawItem> Build();
};

}  // namespace Platform::UI
