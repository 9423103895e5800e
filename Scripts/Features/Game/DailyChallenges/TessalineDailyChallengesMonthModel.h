/*
 * Plugs a level source into the generic month model through one override, CreateGameProperties,
 * which asks the injected function for the day's level and pairs it with the day's id.
 */
#pragma once
// The game's month model: a started day plays its cached or newly generated level.
#include <memory>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengesMonthModel.h"
#include "Scripts/Features/Game/DailyChallenges/IGetDailyChallengeLevelFunction.h"
#include "Scripts/Features/Game/Model/DailyChallengeGameProperties.h"

namespace Korvashane::Tessaline::Features::Game {

class TessalineDailyChallengesMonthModel : public DailyChallengesMonthModel<DailyChallengeGameProperties> {
public:
    // The level function must not be null, as it is later called without a check.
    TessalineDailyChallengesMonthModel(
        std::shared_ptr<IGetDailyChallengeLevelFunction> getDailyChallengeLevelFunction,
        std::shared_ptr<IDailyChallengesRepository> repository)
        : DailyChallengesMonthModel(std::move(repository)),
          _getDailyChallengeLevelFunction(std::move(getDailyChallengeLevelFunction)) {}

protected:
    // Execute may have to generate and store the level, so the first call for a day can cost more
    // than later ones.
    DailyChallengeGameProperties CreateGameProperties(const DailyChallengeDay& dailyChallengeDay) override {
        return DailyChallengeGameProperties(dailyChallengeDay.Id(),
                                            _getDailyChallengeLevelFunction->Execute(dailyChallengeDay.Id()));
    }

private:
    std::shared_ptr<IGetDailyChallengeLevelFunction> _getDailyChallengeLevelFunction;
};

}  // namespace Korvashane::Tessaline::Features::Game
