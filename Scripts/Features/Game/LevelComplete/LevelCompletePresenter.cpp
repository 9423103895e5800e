/*
 * Decides what the player gets after a level and tells the view what to show. OnCreateView stores
 * the level result that the later handlers rely on, so it has to come first. Button clicks merely
 * request an ad; rewards are granted in the ad result handlers, which also work without a view.
 */
#include "Scripts/Features/Game/LevelComplete/LevelCompletePresenter.h"

#include "Scripts/Features/Game/Rewards/RewardRules.h"

namespace Korvashane::Tessaline::Features::Game {

void LevelCompletePresenter::OnCreateView(const LevelResult& levelResult) {
    _levelResult = levelResult;
    // Restarts the count of completed levels once the coins offer comes up, taken or not;
    // FinishLevel makes the next offer at a count of 3.
    if (levelResult.IsAdRewardAvailable())
        _userDataGateway->SetAdRewardCompletedLevelsCount(0);
    if (_view)
        _view->PrepareShowLevelResult(levelResult);
    if (levelResult.IsGiftAvailable() && _gameAnalyticsService)
        _gameAnalyticsService->TrackGiftRequest(levelResult.Level().Index());
}

void LevelCompletePresenter::OnViewCreated() {
    if (!_view)
        return;
    _view->ShowLevelResult(_levelResult);
    _view->SetAdCoinsReward(CoinsAdReward);
}

void LevelCompletePresenter::OnTakeGiftButtonClick() {
    if (!_isGiftClaimed && _levelResult.IsGiftAvailable() && _view)
        _view->ShowAdForGift();
}

void LevelCompletePresenter::OnAdResultForGift(bool success) {
    if (!success) {
        if (_view)
            _view->OpenMessageDialog(MessageViewModel::AdFail());
        return;
    }
    // A second successful ad, or one without a gift due, closes the dialog before the use case can
    // grant anything.
    if (_isGiftClaimed || !_levelResult.IsGiftAvailable()) {
        Close();
        return;
    }
    auto result = _takeGiftUseCase->Execute(GiftRequestType::Any);
    if (_gameAnalyticsService)
        _gameAnalyticsService->TrackGiftOpen(_levelResult.Level().Index(), ToString(result.GiftType()),
                                             result.CatalogItem() ? result.CatalogItem()->ItemId()
                                                                  : std::to_string(result.Amount()));
    if (_view)
        _view->ShowTakeGiftResult(result);
    _isGiftClaimed = true;
}

void LevelCompletePresenter::OnCoinsAdRewardButtonClick() {
    if (_view)
        _view->ShowAdForCoinsReward();
}

void LevelCompletePresenter::OnAdResultForCoinsReward(bool success) {
    if (!success) {
        if (_view)
            _view->OpenMessageDialog(MessageViewModel::AdFail());
        return;
    }
    const auto start = _userDataGateway->Balance();
    const auto end = RewardRules::CheckedAdd(start, CoinsAdReward);
    // The coins are stored ahead of the view check, so a detached view costs the player nothing:
    // 450 becomes 750 either way.
    _userDataGateway->SetBalance(end);
    _userDataGateway->NotifyBalanceChanged();
    if (!_view)
        return;
    _view->SetBalance(end);
    _view->ShowGetAdCoinsRewardAndClose(start, end);
}

}  // namespace Korvashane::Tessaline::Features::Game
