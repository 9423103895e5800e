/*
 * Takes the events of the daily challenge screen, such as month changes, play and close, and
 * answers through the attached view.
 */
#pragma once
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeGameViewModel.h"
#include "Scripts/Features/Game/IDailyChallengeView.h"

namespace Korvashane::Tessaline::Features::Game {

class IDailyChallengePresenter {
public:
    virtual ~IDailyChallengePresenter() = default;
    // The view stays bound until DetachView.
    virtual void AttachView(IDailyChallengeView* view) = 0;
    // Has to run before the view is destroyed, since the raw pointer does not keep it alive.
    virtual void DetachView() = 0;
    virtual void OnStartGame(const DailyChallengeGameViewModel& dailyChallengeGameView) = 0;
    virtual void OnCreateView() = 0;
    virtual void OnBtnPreviousMonthClick() = 0;
    virtual void OnBtnNextMonthClick() = 0;
    virtual void OnBtnPlayClick() = 0;
    virtual void OnCloseButtonClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
