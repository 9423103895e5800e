/*
 * Turns a day of the month model into the values its calendar cell shows.
 */
#pragma once
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesDayViewModelMapper.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengesDayViewModelMapper : public IDailyChallengesDayViewModelMapper {
public:
    DailyChallengesDayViewModel Map(const DailyChallengeDay& day) override {
        const auto& result = day.Result();
        // Progress comes in hundredths, so 45 becomes 0.45, with no clamping. A day without a
        // result gets 0 and is not completed; availability comes from the day itself.
        return DailyChallengesDayViewModel(day.Id(),
                                           result ? static_cast<float>(result->Progress()) * 0.01f : 0.0f,
                                           day.IsAvailable(), result && result->IsCompleted());
    }
};

}  // namespace Korvashane::Tessaline::Features::Game
