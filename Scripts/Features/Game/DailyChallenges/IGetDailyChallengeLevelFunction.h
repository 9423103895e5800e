/*
 * Declares the lookup of a challenge day's level: callers pass the day and get a Level by value.
 */
#pragma once
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"
#include "Scripts/Features/Game/Model/Level.h"

namespace Korvashane::Tessaline::Features::Game {

class IGetDailyChallengeLevelFunction {
public:
    virtual ~IGetDailyChallengeLevelFunction() = default;
    virtual Level Execute(DailyChallengeDates::Date day) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
