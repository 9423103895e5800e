#pragma once
// The level of a challenge day: generated the first time the day is asked for on this
// device and kept in the preference store under the day's invariant date text, so the day
// always plays the same level here. A kept entry that no longer reads as a valid level is
// refused with an error in the log and replaced by a newly generated one.
#include <memory>
#include <string>

#include "Scripts/Features/Game/DailyChallenges/IGetDailyChallengeLevelFunction.h"
#include "Scripts/Features/Game/Data/IGameStateMapper.h"
#include "Scripts/Features/Game/Data/ISerializableGameStateMapper.h"
#include "Scripts/Features/Game/Generator/IDailyChallengeLevelGeneratorFuction.h"

namespace Korvashane::Tessaline::Features::Game {

class GetDailyChallengeLevelFunction : public IGetDailyChallengeLevelFunction {
public:
    static constexpr std::int32_t MinColorCount = 6;
    static constexpr std::int32_t MaxColorCount = 10;

    GetDailyChallengeLevelFunction();

    Level Execute(DailyChallengeDates::Date day) override;

    // "MM/dd/yyyy HH:mm:ss" of the day's 00:00.
    static std::string CacheKey(DailyChallengeDates::Date day);

private:
    Level Generate(const std::string& key);

    std::unique_ptr<IDailyChallengeLevelGeneratorFuction> _generator;
    std::unique_ptr<IGameStateMapper> _gameStateMapper;
    std::unique_ptr<ISerializableGameStateMapper> _serializableGameStateMapper;
};

}  // namespace Korvashane::Tessaline::Features::Game
