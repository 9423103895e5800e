/*
 * Moves the tutorial on as levels start and bottles change state. PointAt and SwitchPointerOff
 * change the pointer flag and the selectable id together, and IsBottleCanBeSelected reads both to
 * refuse other bottles while the finger is active. This state changes even without a view; just
 * the drawing is skipped.
 */
#include "Scripts/Features/Game/Screen/TutorialHandler.h"

namespace Korvashane::Tessaline::Features::Game {

void TutorialHandler::OnSetCurrentLevel(const Level& level) {
    _currentLevel = level;
    // A first level without bottles has nothing to point at and ends in the last branch, with
    // pointer and text off.
    if (level.Index() == 0 && !level.Bottles().empty()) {
        PointAt(level.Bottles()[0].Id());
        ShowText(SelectTubeText);
    } else if (level.Index() == 1) {
        SwitchPointerOff();
        ShowText(SameColorText);
    } else {
        SwitchPointerOff();
        HideText();
    }
}

bool TutorialHandler::IsBottleCanBeSelected(std::int32_t bottleId) const {
    return !_hasActiveFingerPointer || bottleId == _selectableBottleId;
}

void TutorialHandler::OnBottleViewStateChanged(std::int32_t bottleId, BottleViewState state) {
    if (!_hasActiveFingerPointer || bottleId != _selectableBottleId)
        return;
    if (state == BottleViewState::Selected) {
        // Moves the finger to the first bottle with another id: with ids 4, 7 and 9 and bottle 4
        // selected, it goes to 7, which becomes the selectable one. With a single bottle the
        // finger stays.
        for (const auto& bottle : _currentLevel.Bottles()) {
            if (bottle.Id() == bottleId)
                continue;
            PointAt(bottle.Id());
            ShowText(PourWaterText);
            return;
        }
    } else if (state == BottleViewState::PouringOut || state == BottleViewState::PouringIn) {
        SwitchPointerOff();
        HideText();
    }
}

void TutorialHandler::PointAt(std::int32_t bottleId) {
    _hasActiveFingerPointer = true;
    _selectableBottleId = bottleId;
    if (!_gameView)
        return;
    _gameView->SetFingerPointerEnabled(true);
    _gameView->SetFingerPointerBottle(bottleId);
}

void TutorialHandler::SwitchPointerOff() {
    _hasActiveFingerPointer = false;
    _selectableBottleId = -1;
    if (_gameView)
        _gameView->SetFingerPointerEnabled(false);
}

void TutorialHandler::ShowText(const char* text) {
    if (!_gameView)
        return;
    _gameView->SetHint(text);
    _gameView->SetHintEnabled(true);
}

void TutorialHandler::HideText() {
    if (_gameView)
        _gameView->SetHintEnabled(false);
}

}  // namespace Korvashane::Tessaline::Features::Game
