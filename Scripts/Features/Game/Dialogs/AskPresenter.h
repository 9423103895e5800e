/*
 * Decides what the two dialog buttons do: yes opens the game and then closes the dialog, close
 * just closes it, and without a view neither does anything.
 */
#pragma once
#include "Engine/Scripts/Flow/CompositeDisposable.h"
#include "Scripts/Features/Game/Dialogs/IAskView.h"

namespace Korvashane::Tessaline::Features::Game {

class AskPresenter : public IAskPresenter {
public:
    void AttachView(IAskView* view) override { _view = view; }
    void DetachView() override { _view = nullptr; }
    void OnCreateView() override {}
    void OnYesClick() override {
        if (!_view)
            return;
        _view->OpenGame();
        _view->Close();
    }
    void OnCloseClick() override {
        if (_view)
            _view->Close();
    }

private:
    // Not owned: the view must detach itself before it goes away.
    IAskView* _view = nullptr;
    Korvashane::Engine::Flow::CompositeDisposable _subscriptions;
};

}  // namespace Korvashane::Tessaline::Features::Game
