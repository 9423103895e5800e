/*
 * Chooses what the hint dialog shows: the no-moves sentence with the bottles hidden, or two
 * bottles with a matching sentence.
 */
#include "Scripts/Features/Game/Screen/LightbulbHintPresenter.h"

namespace Korvashane::Tessaline::Features::Game {

void LightbulbHintPresenter::OnCreateView(const std::optional<LightbulbHintViewModel>& viewModel) {
    if (!_view)
        return;
    const bool hasHint = viewModel && viewModel->Hint.has_value();
    _view->SetActiveBottles(hasHint);
    if (!hasHint) {
        _view->SetHintText(NoMovesText);
        return;
    }
    const Bottle* first = &viewModel->Hint->From();
    const Bottle* second = &viewModel->Hint->To();
    // Keeps a filled bottle in first place: with From empty and To filled, To is shown first and
    // the text is PourIntoEmptyText.
    if (first->IsEmpty())
        std::swap(first, second);
    _view->SetBottles(*first, *second);
    _view->SetHintText(first->IsEmpty() || second->IsEmpty() ? PourIntoEmptyText : PourIntoSecondText);
}

void LightbulbHintPresenter::OnCloseButtonClick() {
    if (_view)
        _view->Close();
}

}  // namespace Korvashane::Tessaline::Features::Game
