/*
 * Turns each of the rate dialog's two clicks into closing the view with the matching answer.
 */
#pragma once
#include "Scripts/Features/Game/Dialogs/IRateAppDialogPresenter.h"

namespace Korvashane::Tessaline::Features::Game {

class RateAppDialogPresenter : public IRateAppDialogPresenter {
public:
    void AttachView(IRateAppDialogView* view) override { _view = view; }
    void DetachView() override { _view = nullptr; }
    void OnBtnRateClick() override {
        if (_view)
            _view->Close(RateAppDialogResultVariant::Rate);
    }
    void OnBtnLaterClick() override {
        if (_view)
            _view->Close(RateAppDialogResultVariant::Later);
    }

private:
    // Not owned; set by the scene on creation and cleared on its exit. Clicks that come while it
    // is null do nothing.
    IRateAppDialogView* _view = nullptr;
};

}  // namespace Korvashane::Tessaline::Features::Game
