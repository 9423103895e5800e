/*
 * Carries the hint dialog's lifecycle and its close click to the code that decides the content; a
 * view is attached before OnCreateView, which accepts an empty optional.
 */
#pragma once
#include <optional>

#include "Scripts/Features/Game/Screen/ILightbulbHintView.h"
#include "Scripts/Features/Game/Screen/LightbulbHintViewModel.h"

namespace Korvashane::Tessaline::Features::Game {

class ILightbulbHintPresenter {
public:
    virtual ~ILightbulbHintPresenter() = default;
    virtual void AttachView(ILightbulbHintView* view) = 0;
    virtual void DetachView() = 0;
    virtual void OnCreateView(const std::optional<LightbulbHintViewModel>& viewModel) = 0;
    virtual void OnCloseButtonClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
