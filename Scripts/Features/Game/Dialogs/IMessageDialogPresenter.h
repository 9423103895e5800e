/*
 * Takes the message dialog's events: a view is attached first, then OnCreateView brings the text,
 * clicks follow, and detaching ends it.
 */
#pragma once
#include "Scripts/Features/Game/Dialogs/IMessageDialogView.h"
#include "Scripts/Features/Game/Dialogs/MessageViewModel.h"

namespace Korvashane::Tessaline::Features::Game {

class IMessageDialogPresenter {
public:
    virtual ~IMessageDialogPresenter() = default;
    virtual void AttachView(IMessageDialogView* view) = 0;
    virtual void DetachView() = 0;
    virtual void OnCreateView(const MessageViewModel& viewModel) = 0;
    virtual void OnCloseButtonClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
