#pragma once
#include "Scripts/App/IApplicationNavigator.h"

namespace Korvashane::Tessaline::App {

class ApplicationNavigator : public IApplicationNavigator {
public:
    // The game screen is always open here: it only receives the view model as its new argument.
    void OpenGame(std::shared_ptr<Features::Game::GameViewModel> gameViewModel) override;
    void Quit() override;
};

}  // namespace Korvashane::Tessaline::App
