#pragma once
// The daily-challenge dialog's presenter: the months to page, the month to open, and the way
// from Play to the game screen. Nothing reaches the view while none is bound.
#include <memory>

#include "Engine/Scripts/Flow/CompositeDisposable.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesModel.h"
#include "Scripts/Features/Game/IDailyChallengePresenter.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengePresenter : public IDailyChallengePresenter {
public:
    explicit DailyChallengePresenter(std::shared_ptr<IDailyChallengesModel> dailyChallengesModel)
        : _dailyChallengesModel(std::move(dailyChallengesModel)) {}
    ~DailyChallengePresenter() override { _subscriptions.Clear(); }

    void AttachView(IDailyChallengeView* view) override;
    void DetachView() override;
    void OnStartGame(const DailyChallengeGameViewModel& dailyChallengeGameView) override;
    void OnCreateView() override { _dailyChallengesModel->Initialize(); }
    void OnBtnPreviousMonthClick() override {
        if (_view)
            _view->OpenPreviousMonth();
    }
    void OnBtnNextMonthClick() override {
        if (_view)
            _view->OpenNextMonth();
    }
    void OnBtnPlayClick() override {
        if (_view)
            _view->RequestStartGame();
    }
    void OnCloseButtonClick() override {
        if (_view)
            _view->Close();
    }

private:
    void OnOverviewChanged(const DailyChallengesOverview& overview);

    std::shared_ptr<IDailyChallengesModel> _dailyChallengesModel;
    IDailyChallengeView* _view = nullptr;
    Korvashane::Engine::Flow::CompositeDisposable _subscriptions;
};

}  // namespace Korvashane::Tessaline::Features::Game
