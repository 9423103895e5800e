#pragma once
// A started day with the game properties its month model made for it.
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDay.h"

namespace Korvashane::Tessaline::Features::Game {

template <typename TDCGameProperties>
class StartDailyChallengeGameEventArgs {
public:
    StartDailyChallengeGameEventArgs(DailyChallengeDay day, TDCGameProperties gameProperties)
        : _day(std::move(day)), _gameProperties(std::move(gameProperties)) {}

    const DailyChallengeDay& Day() const { return _day; }
    const TDCGameProperties& GameProperties() const { return _gameProperties; }

private:
    DailyChallengeDay _day;
    TDCGameProperties _gameProperties;
};

}  // namespace Korvashane::Tessaline::Features::Game
