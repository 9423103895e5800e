/*
 * Reacts to two events from the view: readiness saves the level index and opens the dialog, and an
 * answer closes the view, after starting the store flow if it was Rate.
 */
#include "Scripts/Features/Game/StoreReview/StoreReviewPresenter.h"

#include "Platform/Async/Delay.h"
#include "Platform/Review/ReviewManager.h"

namespace Korvashane::Tessaline::Features::Game {

StoreReviewPresenter::StoreReviewPresenter(std::shared_ptr<IUserDataGateway> userDataGateway)
    : _userDataGateway(std::move(userDataGateway)) {}

void StoreReviewPresenter::OnViewReady() {
    // Saved before the dialog opens, so the request is on record whatever the answer.
    _userDataGateway->SetLastCompletedLevelIndexOnStoreReview(_userDataGateway->LastCompletedLevelIndex());
    if (_view) _view->OpenRateAppDialog();
}

void StoreReviewPresenter::OnRateAppDialogResult(RateAppDialogResultVariant dialogResult) {
    // The task is not awaited, so the view closes without waiting for the store.
    if (dialogResult == RateAppDialogResultVariant::Rate) RequestStoreReview().Forget();
    if (_view) _view->Close();
}

Platform::Async::Task<> StoreReviewPresenter::RequestStoreReview() {
    // Before the store is asked, so a flow that fails still counts as rated.
    _userDataGateway->SetIsUserRatedApp(true);
    Platform::Review::ReviewManager reviewManager;
    // From here on the coroutine uses only its own locals, not the presenter's fields.
    auto request = reviewManager.RequestReviewFlow();
    while (!request->IsDone()) co_await Platform::Async::NextFrame();
    if (!request->Error() && request->Info()) reviewManager.LaunchReviewFlow(*request->Info());
}

}  // namespace Korvashane::Tessaline::Features::Game
