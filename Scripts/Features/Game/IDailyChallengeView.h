/*
 * Gives the daily challenge presenter its commands to the screen: showing the months, moving
 * between them and starting a game.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"
#include "Scripts/Features/Game/DailyChallenges/GameViewModel.h"

namespace Korvashane::Tessaline::Features::Game {

class IDailyChallengeView {
public:
    virtual ~IDailyChallengeView() = default;
    virtual void SetDailyChallenges(const std::vector<DailyChallengeDates::Date>& months) = 0;
    virtual void RequestStartGame() = 0;
    virtual void OpenNextMonth() = 0;
    virtual void OpenPreviousMonth() = 0;
    virtual void OpenMonth(std::int32_t index) = 0;
    // Shared ownership lets the opened scene keep the view model after the caller has let go of
    // it.
    virtual void OpenGameScene(const std::shared_ptr<GameViewModel>& viewModel) = 0;
    virtual void Close() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
