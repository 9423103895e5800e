#pragma once
// Records the level at which the game asked for a review, asks through the rate-app dialog and,
// when the player agrees, marks the player as having rated and runs the store's review flow.
#include <memory>

#include "Platform/Async/Task.h"
#include "Scripts/Features/Game/StoreReview/IStoreReviewPresenter.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

class StoreReviewPresenter : public IStoreReviewPresenter {
public:
    explicit StoreReviewPresenter(std::shared_ptr<IUserDataGateway> userDataGateway);

    void AttachView(IStoreReviewView* view) override { _view = view; }
    void DetachView() override { _view = nullptr; }
    void OnViewReady() override;
    void OnRateAppDialogResult(RateAppDialogResultVariant dialogResult) override;

private:
    Platform::Async::Task<> RequestStoreReview();

    std::shared_ptr<IUserDataGateway> _userDataGateway;
    IStoreReviewView* _view = nullptr;
};

}  // namespace Korvashane::Tessaline::Features::Game
