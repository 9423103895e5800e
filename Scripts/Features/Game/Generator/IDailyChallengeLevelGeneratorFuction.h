/*
 * Lets callers ask for a level by its number of colours without depending on the generator behind
 * it.
 */
#pragma once
#include <cstdint>

#include "Scripts/Features/Game/Model/Level.h"

namespace Korvashane::Tessaline::Features::Game {

class IDailyChallengeLevelGeneratorFuction {
public:
    virtual ~IDailyChallengeLevelGeneratorFuction() = default;
    virtual Level Generate(std::int32_t colorsCount) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
