/*
 * Converts a backend day result to the game's form: the Unix timestamp becomes a date, progress is
 * passed on unchanged, and completion is derived from it.
 */
#pragma once
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengeResultMapper.h"
#include "Vesk/Vesk.Core/Entities/DcDayResult.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Tessaline::Features::Game {

// The backend keeps no save text with a result: "{}" stands for it.
class VeskDailyChallengeResultMapper
    : public IDailyChallengeResultMapper<Korvashane::Vesk::Core::Entities::DcDayResult> {
public:
    // Completion is tested by exact equality: 100 is complete, 99 is not, and neither is a value
    // above 100.
    static constexpr std::int32_t CompletedProgress = 100;

    DailyChallengeResult Map(const Korvashane::Vesk::Core::Entities::DcDayResult& result) override {
        return DailyChallengeResult(Korvashane::Vesk::Core::UnixTime::GetDateTime(result.DayTimestamp()),
                                    result.Progress(), result.Progress() == CompletedProgress, "{}", true);
    }
};

}  // namespace Korvashane::Tessaline::Features::Game
