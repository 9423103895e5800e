/*
 * Fades the header by driving its canvas group's alpha, with one fade at a time: a new request
 * stops the running one first.
 */
#include "Scripts/Features/Game/Screen/GameHeaderView.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"

namespace Korvashane::Tessaline::Features::Game {

void GameHeaderView::SetVisible(bool visible, bool animate) {
    // The object is activated even when hiding, so a hidden header is transparent and not
    // interactable rather than inactive.
    GetGameObject().SetActive(true);
    StopFade();
    _isVisible = visible;
    auto* canvas = _canvas.Get();
    if (!canvas)
        return;
    canvas->SetInteractable(visible);
    const float target = visible ? 1.0f : 0.0f;
    if (!animate) {
        canvas->SetAlpha(target);
        return;
    }
    // Starting at the current alpha avoids a jump when a fade is interrupted: hiding from 0.4
    // passes 0.2 at half progress.
    const float from = canvas->Alpha();
    Platform::ObjectRef<Platform::UI::CanvasGroup> group = _canvas;
    _fade = StartContinuesAction(FadeDuration, 0, [group, from, target](float progress) {
        if (auto* g = group.Get())
            g->SetAlpha(from + (target - from) * std::clamp(progress, 0.0f, 1.0f));
    });
}

void GameHeaderView::StopFade() {
    if (_fade.IsRunning())
        StopRoutine(_fade.handle);
    _fade.Stop();
}

}  // namespace Korvashane::Tessaline::Features::Game
