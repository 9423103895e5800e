#pragma once
// The game a month page started, handed to the dialog.
#include <memory>

#include "Scripts/Features/Game/DailyChallenges/GameViewModel.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengeGameViewModel {
public:
    explicit DailyChallengeGameViewModel(std::shared_ptr<GameViewModel> game) : _game(std::move(game)) {}
    const std::shared_ptr<GameViewModel>& Game() const { return _game; }

private:
    std::shared_ptr<GameViewModel> _game;
};

}  // namespace Korvashane::Tessaline::Features::Game
