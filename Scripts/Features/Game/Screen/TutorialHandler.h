#pragma once
// Teaches the first two levels: on the first a finger leads through one selection and one
// pour while other bottles refuse taps; on the second a line of text states the pouring rule.
#include <cstdint>

#include "Scripts/Features/Game/Model/Level.h"
#include "Scripts/Features/Game/Screen/IGameView.h"
#include "Scripts/Features/Game/Views/BottleViewState.h"

namespace Korvashane::Tessaline::Features::Game {

class TutorialHandler {
public:
    static constexpr const char* SelectTubeText = "Click to Select Tube";
    static constexpr const char* PourWaterText = "Click to Pour Water";
    static constexpr const char* SameColorText = "Only SAME COLOR water\ncan be poured on top of each other";

    // The presenter's own view, or none; set and cleared together with it.
    void SetView(IGameView* gameView) { _gameView = gameView; }
    void OnSetCurrentLevel(const Level& level);
    bool IsBottleCanBeSelected(std::int32_t bottleId) const;
    void OnBottleViewStateChanged(std::int32_t bottleId, BottleViewState bottleViewState);

    bool HasActiveFingerPointer() const { return _hasActiveFingerPointer; }

private:
    void PointAt(std::int32_t bottleId);
    void SwitchPointerOff();
    void ShowText(const char* text);
    void HideText();

    IGameView* _gameView = nullptr;
    Level _currentLevel;
    bool _hasActiveFingerPointer = false;
    std::int32_t _selectableBottleId = -1;
};

}  // namespace Korvashane::Tessaline::Features::Game
