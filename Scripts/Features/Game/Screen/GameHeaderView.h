/*
 * Declares the header view, which keeps the requested visibility apart from the running fade, so
 * the two can be asked for separately.
 */
#pragma once
// The game screen's header group: shown and hidden with a short fade.
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/CanvasGroup.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

class GameHeaderView : public View {
public:
    static constexpr float FadeDuration = 0.3f;

    GameHeaderView() = default;
    GameHeaderView(const GameHeaderView&) = default;

    void SetCanvas(Platform::ObjectRef<Platform::UI::CanvasGroup> canvas) { _canvas = std::move(canvas); }

    void SetVisible(bool visible, bool animate);
    void StopFade();

    // Changes as soon as SetVisible is called, not when the fade ends, so it can be false while
    // the header is still fading out.
    bool IsVisible() const { return _isVisible; }
    bool IsFading() const { return _fade.IsRunning(); }

private:
    RoutineSlot _fade;
    bool _isVisible = false;
    Platform::ObjectRef<Platform::UI::CanvasGroup> _canvas;
};

}  // namespace Korvashane::Tessaline::Features::Game
