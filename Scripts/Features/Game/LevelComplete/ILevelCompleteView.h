/*
 * Separates the level complete dialog's display from its decisions: the presenter gives the view
 * commands, and the view reports its creation, clicks and ad results back.
 */
#pragma once
#include <cstdint>

#include "Scripts/Features/Game/Dialogs/MessageViewModel.h"
#include "Scripts/Features/Game/Model/LevelResult.h"
#include "Scripts/Features/Game/Rewards/TakeGiftResult.h"

namespace Korvashane::Tessaline::Features::Game {

class ILevelCompleteView {
public:
    virtual ~ILevelCompleteView() = default;
    virtual void SetBalance(std::int32_t balance) = 0;
    virtual void SetAdCoinsReward(std::int32_t reward) = 0;
    // Sets the state from before the reward, from which ShowLevelResult then animates.
    virtual void PrepareShowLevelResult(const LevelResult& levelResult) = 0;
    virtual void ShowLevelResult(const LevelResult& levelResult) = 0;
    virtual void ShowTakeGiftResult(const TakeGiftResult& takeGiftResult) = 0;
    // The closing belongs to this call and comes after the coins have been collected.
    virtual void ShowGetAdCoinsRewardAndClose(std::int32_t startBalance, std::int32_t resultBalance) = 0;
    virtual void ShowAdForGift() = 0;
    virtual void ShowAdForCoinsReward() = 0;
    virtual void OpenMessageDialog(const MessageViewModel& viewModel) = 0;
    virtual void Close() = 0;
};

class ILevelCompletePresenter {
public:
    virtual ~ILevelCompletePresenter() = default;
    virtual void AttachView(ILevelCompleteView* levelCompleteView) = 0;
    virtual void DetachView() = 0;
    // Comes before OnViewCreated: LevelCompleteDialogScene calls this one while it is created and
    // the other once it is entered.
    virtual void OnCreateView(const LevelResult& levelResult) = 0;
    virtual void OnViewCreated() = 0;
    virtual void OnAdResultForGift(bool success) = 0;
    virtual void OnAdResultForCoinsReward(bool success) = 0;
    virtual void OnSkipGiftButtonClick() = 0;
    virtual void OnTakeGiftButtonClick() = 0;
    virtual void OnContinueButtonClick() = 0;
    // LevelCompleteDialogScene calls this from the gift dialog's callback, not from a button of
    // its own.
    virtual void OnClaimButtonClick() = 0;
    virtual void OnCoinsAdRewardButtonClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
