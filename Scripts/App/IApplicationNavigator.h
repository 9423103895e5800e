#pragma once
// The one place that sends the player back to the game screen with a new game, and that
// quits the application.
#include <memory>

namespace Korvashane::Tessaline::Features::Game {
class GameViewModel;
}

namespace Korvashane::Tessaline::App {

class IApplicationNavigator {
public:
    virtual ~IApplicationNavigator() = default;
    virtual void OpenGame(std::shared_ptr<Features::Game::GameViewModel> gameViewModel) = 0;
    virtual void Quit() = 0;
};

}  // namespace Korvashane::Tessaline::App
