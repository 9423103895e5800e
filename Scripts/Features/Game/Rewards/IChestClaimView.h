/*
 * Splits the chest dialog into a view that shows and a presenter that decides, so that each knows
 * the other only by its interface.
 */
#pragma once
#include "Scripts/Features/Game/Dialogs/MessageViewModel.h"
#include "Scripts/Features/Game/Model/LevelResult.h"
#include "Scripts/Features/Game/Rewards/TakeGiftResult.h"

namespace Korvashane::Tessaline::Features::Game {

class IChestClaimView {
public:
    virtual ~IChestClaimView() = default;
    virtual void SetLevelResult(const LevelResult& levelResult, float delayToShowSkipButton) = 0;
    virtual void ShowChestOpenResult(const TakeGiftResult& takeGiftResult) = 0;
    // Returns nothing: the outcome comes back later through OnAdResultForChest.
    virtual void ShowAdForChest() = 0;
    virtual void OpenMessageDialog(const MessageViewModel& viewModel) = 0;
    virtual void Close() = 0;
};

class IChestClaimPresenter {
public:
    virtual ~IChestClaimPresenter() = default;
    // Must come before OnCreateView, or the level result has no view to go to. The pointer is
    // borrowed, so detach before the view is destroyed.
    virtual void AttachView(IChestClaimView* view) = 0;
    virtual void DetachView() = 0;
    virtual void OnCreateView(const LevelResult& levelResult) = 0;
    virtual void OnViewCreated() = 0;
    virtual void OnAdResultForChest(bool success) = 0;
    virtual void OnSkipChestButtonClick() = 0;
    virtual void OnOpenChestButtonClick() = 0;
    virtual void OnClaimButtonClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
