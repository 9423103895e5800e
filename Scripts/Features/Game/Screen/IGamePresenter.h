/*
 * Takes in what happens on the screen, such as taps, bottle state changes, ad results and the end
 * of the free-spin wait, and answers through the IGameView given to AttachView. The calls return
 * nothing, so their effect shows only in what the view is told.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "Scripts/Features/Game/Screen/IGameView.h"
#include "Scripts/Features/Game/Views/BottleViewState.h"

namespace Korvashane::Tessaline::Features::Game {

class GameViewModel;

// The logic of the game screen, driven by the player's taps.
class IGamePresenter {
public:
    virtual ~IGamePresenter() = default;
    // The raw pointer passes no ownership: the view has to stay alive until DetachView.
    virtual void AttachView(IGameView* gameView) = 0;
    virtual void DetachView() = 0;
    virtual void OnCreateView() = 0;
    // None plays the numbered levels.
    virtual void OnHandleArgs(const std::shared_ptr<GameViewModel>& viewModel) = 0;
    virtual void OnBottleClick(std::int32_t bottleId) = 0;
    virtual void OnBottleViewStateChanged(std::int32_t bottleId, BottleViewState bottleViewState) = 0;
    // Each of the three ad results answers the ShowAdFor request for the same hint in IGameView,
    // with false for a failure.
    virtual void OnAdResultForAddBottleHint(bool success) = 0;
    virtual void OnAdResultForUndoHints(bool success) = 0;
    virtual void OnAdResultForLightbulbHint(bool success) = 0;
    virtual void OnLevelComplete() = 0;
    virtual void OnFreeSpinTimeOut() = 0;
    virtual void OnFortuneWheelClick() = 0;
    virtual void OnSkipLevelButtonClick() = 0;
    virtual void OnUndoButtonClick() = 0;
    virtual void OnSettingsButtonClick() = 0;
    virtual void OnDailyChallengeButtonClick() = 0;
    virtual void OnLightbulbButtonClick() = 0;
    virtual void OnRestartLevelButtonClick() = 0;
    virtual void OnAddBottleButtonClick() = 0;
    virtual void OnShopButtonClick() = 0;
    virtual void OnHomeButtonClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
