#pragma once
// The game's view of the daily-challenge records. A month or day argument may be any date
// inside it.
#include <vector>

#include "Engine/Scripts/Flow/LoadingMode.h"
#include "Platform/Async/Task.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeResult.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengesMonthlySummary.h"

namespace Korvashane::Tessaline::Features::Game {

class IDailyChallengesRepository {
public:
    using LoadingMode = Korvashane::Engine::Flow::LoadingMode;
    virtual ~IDailyChallengesRepository() = default;

    // One summary per month of the album, oldest first.
    virtual Platform::Async::Task<std::vector<DailyChallengesMonthlySummary>> GetDailyChallengesOverview(
        LoadingMode loadingMode) = 0;
    virtual Platform::Async::Task<DailyChallengesMonthlySummary> GetDailyChallengesMonthlySummary(
        DailyChallengeDates::Date month, LoadingMode loadingMode) = 0;
    // Only the days that have a result.
    virtual Platform::Async::Task<std::vector<DailyChallengeResult>> GetDailyChallengesResults(
        DailyChallengeDates::Date month, LoadingMode loadingMode) = 0;
    // Fails with KeyNotFoundException for a day never played.
    virtual Platform::Async::Task<DailyChallengeResult> GetDailyChallengeResult(DailyChallengeDates::Date day,
                                                                                LoadingMode loadingMode) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
