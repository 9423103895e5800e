#pragma once
// A ring filled radially to a progress of 0 to 1, with caps at both ends of the arc; the start
// cap's carrier turns with the progress.
#include "Platform/Core/Color.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/Image.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

class CircleProgressBar : public View {
public:
    struct Parts {
        Platform::ObjectRef<Platform::UI::Image> fill;
        Platform::ObjectRef<Platform::UI::Image> handlerStart;
        Platform::ObjectRef<Platform::UI::Image> handlerEnd;
        Platform::ObjectRef<Platform::UI::Image> background;
        Platform::ObjectRef<Platform::Transform> handlerStartArea;
    };

    CircleProgressBar() = default;
    CircleProgressBar(const CircleProgressBar&) = default;

    // Layout.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    float Progress() const { return _progress; }
    void SetProgress(float progress);
    void SetFillColor(Platform::Color color);
    void SetBackgroundColor(Platform::Color color);
    bool BackgroundVisible() const { return _backgroundVisible; }
    void SetBackgroundVisible(bool visible);
    // Reapplies the stored progress and track visibility (after the layout changed the parts).
    void OnValidate();

private:
    Parts _parts;
    float _progress = 0;
    bool _backgroundVisible = true;
};

}  // namespace Korvashane::Tessaline::Features::Game
