/*
 * Passes the view model's text to the attached view and answers a close click by closing it.
 */
#pragma once
#include "Scripts/Features/Game/Dialogs/IMessageDialogPresenter.h"

namespace Korvashane::Tessaline::Features::Game {

class MessageDialogPresenter : public IMessageDialogPresenter {
public:
    void AttachView(IMessageDialogView* view) override { _view = view; }
    void DetachView() override { _view = nullptr; }
    void OnCreateView(const MessageViewModel& viewModel) override {
        if (_view)
            _view->SetText(viewModel.Text);
    }
    void OnCloseButtonClick() override {
        if (_view)
            _view->Close();
    }

private:
    // Not owned; the scene attaches itself and detaches on exit. While null, text and clicks are
    // dropped.
    IMessageDialogView* _view = nullptr;
};

}  // namespace Korvashane::Tessaline::Features::Game
