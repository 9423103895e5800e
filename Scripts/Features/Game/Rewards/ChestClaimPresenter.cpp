/*
 * Turns a tap into an ad request and a successful ad answer into one opened chest, with
 * _isChestOpened guarding both steps.
 */
#include "Scripts/Features/Game/Rewards/ChestClaimPresenter.h"

namespace Korvashane::Tessaline::Features::Game {

void ChestClaimPresenter::OnCreateView(const LevelResult& levelResult) {
    _levelResult = levelResult;
    if (_gameAnalyticsService)
        _gameAnalyticsService->TrackChestRequest(levelResult.Level().Index());
    if (_view)
        _view->SetLevelResult(levelResult, DelayToShowSkipButton);
}

void ChestClaimPresenter::OnOpenChestButtonClick() {
    if (_isChestOpened || !_view)
        return;
    _view->ShowAdForChest();
}

void ChestClaimPresenter::OnAdResultForChest(bool success) {
    if (!success) {
        if (_view)
            _view->OpenMessageDialog(MessageViewModel::AdFail());
        return;
    }
    // A second watched ad (an old request answering late) opens nothing more.
    if (_isChestOpened)
        return;
    // Runs whether or not a view is attached, so an ad answered after DetachView still opens the
    // chest; only the display is skipped.
    auto result = _openChestUseCase->Execute();
    _isChestOpened = true;
    if (_view)
        _view->ShowChestOpenResult(result);
}

}  // namespace Korvashane::Tessaline::Features::Game
