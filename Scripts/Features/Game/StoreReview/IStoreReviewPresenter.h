/*
 * Declares the calls a review scene makes on its presenter: attach the view, report it ready, pass
 * on the dialog's answer and, at the end, detach.
 */
#pragma once
#include "Scripts/Features/Game/Dialogs/RateAppDialogResultVariant.h"
#include "Scripts/Features/Game/StoreReview/IStoreReviewView.h"

namespace Korvashane::Tessaline::Features::Game {

class IStoreReviewPresenter {
public:
    virtual ~IStoreReviewPresenter() = default;
    virtual void AttachView(IStoreReviewView* view) = 0;
    virtual void DetachView() = 0;
    virtual void OnViewReady() = 0;
    virtual void OnRateAppDialogResult(RateAppDialogResultVariant dialogResult) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
