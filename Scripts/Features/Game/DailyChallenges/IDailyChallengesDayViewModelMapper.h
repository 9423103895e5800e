/*
 * Declares the conversion of one challenge day into the view model that the album page's view and
 * presenter work with.
 */
#pragma once
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDay.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesDayViewModel.h"

namespace Korvashane::Tessaline::Features::Game {

class IDailyChallengesDayViewModelMapper {
public:
    virtual ~IDailyChallengesDayViewModelMapper() = default;
    virtual DailyChallengesDayViewModel Map(const DailyChallengeDay& day) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
