#pragma once
// What the game screen is opened with: no properties plays the numbered levels, otherwise the
// challenge day, resumed from SavePoint unless that is GameState::None().
#include <memory>
#include <optional>

#include "Scripts/Features/Game/Model/DailyChallengeGameProperties.h"
#include "Scripts/Features/Game/Model/GameState.h"

namespace Korvashane::Tessaline::Features::Game {

class GameViewModel {
public:
    GameViewModel(std::optional<Game::DailyChallengeGameProperties> dailyChallengeProperties,
                  GameState savePoint)
        : DailyChallengeProperties(std::move(dailyChallengeProperties)), SavePoint(std::move(savePoint)) {}

    std::optional<Game::DailyChallengeGameProperties> DailyChallengeProperties;
    GameState SavePoint;
};

}  // namespace Korvashane::Tessaline::Features::Game
