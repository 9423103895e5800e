#pragma once
#include "Platform/Core/GameObject.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

// A game-screen button whose action may need an advertisement, shown by its badge.
class GameButtonView : public ButtonView {
public:
    GameButtonView() = default;
    GameButtonView(const GameButtonView&) = default;

    void SetAdIndicator(Platform::ObjectRef<Platform::GameObject> adIndicator) {
        _adIndicator = std::move(adIndicator);
    }
    void SetAdInidicatorVisible(bool visible) {
        if (_adIndicator)
            _adIndicator->SetActive(visible);
    }

private:
    Platform::ObjectRef<Platform::GameObject> _adIndicator;
};

}  // namespace Korvashane::Tessaline::Features::Game
