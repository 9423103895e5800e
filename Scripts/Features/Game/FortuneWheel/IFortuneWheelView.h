/*
 * Splits the fortune wheel screen into a view that shows things and a presenter that is told about
 * clicks, the timer and ad results. Calls in both directions return nothing, so an outcome comes
 * back as a separate call.
 */
#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "Scripts/Features/Game/Dialogs/MessageViewModel.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelTakeRewardArgs.h"

namespace Korvashane::Tessaline::Features::Game {

class IFortuneWheelView {
public:
    virtual ~IFortuneWheelView() = default;
    virtual void SetPrizes(const std::vector<FortuneWheelPrizeRef>& prizes) = 0;
    // IFortuneWheelModel uses this same time type for local wall-clock time, so a value from there
    // must not be compared directly with the system clock.
    virtual void SetFortuneWheelStatus(std::int32_t freeSpinCount, std::int32_t availableSpinCount,
                                       std::chrono::sys_seconds nextReset) = 0;
    virtual void Spin(const FortuneWheelPrizeRef& prize) = 0;
    virtual void ShowTakeReward(const FortuneWheelTakeRewardArgs& args) = 0;
    virtual void ShowGift(const TakeGiftResult& gift) = 0;
    virtual void ShowAdForSpin() = 0;
    virtual void OpenMessageDialog(const MessageViewModel& viewModel) = 0;
    virtual void Close() = 0;
};

class IFortuneWheelPresenter {
public:
    virtual ~IFortuneWheelPresenter() = default;
    // A raw pointer: it does not keep the view alive.
    virtual void AttachView(IFortuneWheelView* view) = 0;
    virtual void DetachView() = 0;
    virtual void OnCreateView() = 0;
    virtual void OnAdResultForSpin(bool success) = 0;
    virtual void OnCoinsTaking() = 0;
    virtual void OnTimerOut() = 0;
    virtual void OnClaimButtonClick() = 0;
    virtual void OnSpinButtonClick() = 0;
    virtual void OnCloseButtonClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
