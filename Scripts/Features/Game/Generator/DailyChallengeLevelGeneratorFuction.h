#pragma once
#include "Scripts/Features/Game/Generator/IDailyChallengeLevelGeneratorFuction.h"

namespace Korvashane::Tessaline::Features::Game {

// A random level for a daily challenge: four single units of each colour (ids 2 to n + 1)
// shuffled over n bottles with only their top units visible, and two empty bottles.
// Draws from the shared random source, so every call gives another level.
class DailyChallengeLevelGeneratorFuction : public IDailyChallengeLevelGeneratorFuction {
public:
    static constexpr std::int32_t LevelIndex = 2;
    static constexpr std::int32_t BottleVolume = 4;
    static constexpr std::int32_t MinColorsCount = 1;
    static constexpr std::int32_t MaxColorsCount = 250;

    // Throws ArgumentOutOfRangeException for a colour count outside 1 to 250.
    Level Generate(std::int32_t colorsCount) override;
};

}  // namespace Korvashane::Tessaline::Features::Game
