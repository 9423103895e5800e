/*
 * Takes the two answers of the rate dialog as clicks, between the attaching and the detaching of
 * its view.
 */
#pragma once
#include "Scripts/Features/Game/Dialogs/IRateAppDialogView.h"

namespace Korvashane::Tessaline::Features::Game {

class IRateAppDialogPresenter {
public:
    virtual ~IRateAppDialogPresenter() = default;
    virtual void AttachView(IRateAppDialogView* view) = 0;
    virtual void DetachView() = 0;
    virtual void OnBtnRateClick() = 0;
    virtual void OnBtnLaterClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
