/*
 * Pushes progress, colours and track visibility into the ring's images; a part that is not set is
 * skipped. Progress and visibility are stored as well, so OnValidate can apply them again, while
 * colours are not and must be set anew on replaced parts.
 */
#include "Scripts/Features/Game/DailyChallenges/CircleProgressBar.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"

namespace Korvashane::Tessaline::Features::Game {

void CircleProgressBar::SetProgress(float progress) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
    if (auto* fill = _parts.fill.Get())
        fill->SetFillAmount(_progress);
    // Negative z turns clockwise, like the fill: progress 0.25 fills a quarter and turns the
    // carrier to -90 degrees.
    if (auto* area = _parts.handlerStartArea.Get())
        area->SetLocalEulerAngles({0, 0, -360.0f * _progress});
}

void CircleProgressBar::SetFillColor(Platform::Color color) {
    for (auto* image : {_parts.fill.Get(), _parts.handlerStart.Get(), _parts.handlerEnd.Get()})
        if (image != nullptr)
            image->SetColor(color);
}

void CircleProgressBar::SetBackgroundColor(Platform::Color color) {
    if (auto* background = _parts.background.Get())
        background->SetColor(color);
}

void CircleProgressBar::SetBackgroundVisible(bool visible) {
    _backgroundVisible = visible;
    if (auto* background = _parts.background.Get())
        background->GetGameObject().SetActive(visible);
}

void CircleProgressBar::OnValidate() {
    SetProgress(_progress);
    SetBackgroundVisible(_backgroundVisible);
}

}  // namespace Korvashane::Tessaline::Features::Game
