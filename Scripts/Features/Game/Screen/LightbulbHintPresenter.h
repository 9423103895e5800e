/*
 * Keeps a view pointer it does not own, set by AttachView and cleared by DetachView; while it is
 * null, OnCreateView and the close click do nothing. The sentences are constants, picked by
 * whether there is a move and whether a bottle is empty.
 */
#pragma once
// Turns the suggested move into the dialog's two bottles and its sentence.
#include "Scripts/Features/Game/Screen/ILightbulbHintPresenter.h"

namespace Korvashane::Tessaline::Features::Game {

class LightbulbHintPresenter : public ILightbulbHintPresenter {
public:
    static constexpr const char* NoMovesText = "No moves available";
    static constexpr const char* PourIntoEmptyText = "Pour from the first flask into empty flask";
    static constexpr const char* PourIntoSecondText = "Pour from the first flask into the second";

    void AttachView(ILightbulbHintView* view) override { _view = view; }
    void DetachView() override { _view = nullptr; }
    void OnCreateView(const std::optional<LightbulbHintViewModel>& viewModel) override;
    void OnCloseButtonClick() override;

private:
    ILightbulbHintView* _view = nullptr;
};

}  // namespace Korvashane::Tessaline::Features::Game
