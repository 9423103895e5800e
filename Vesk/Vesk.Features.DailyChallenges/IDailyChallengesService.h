#pragma once
// The game's only entry to the daily-challenge records. Every operation works for the
// installation's signed-in user. Dates are taken by their calendar fields as UTC; a month
// argument may be any date inside the month. DataSource::Remote copies the matching cloud
// records into the database first (and fails when that fails); Local reads the database only.
#include <chrono>
#include <optional>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Entities/DataSource.h"
#include "Vesk/Vesk.Core/Entities/DcDayResult.h"
#include "Vesk/Vesk.Core/Entities/DcGameSave.h"
#include "Vesk/Vesk.Core/Entities/DcMonthSummary.h"
#include "Vesk/Vesk.Features.DailyChallenges/SaveDailyChallengeResultArgs.h"

namespace Korvashane::Vesk::Features::DailyChallenges {

class IDailyChallengesService {
public:
    virtual ~IDailyChallengesService() = default;

    // Stores the day's progress and game state, rebuilds the day's month result and starts the
    // pushes without waiting for them: every local write is done when this returns. A day
    // already stored at 100 keeps its result; its game save is replaced.
    virtual void SaveDailyChallengeResult(const SaveDailyChallengeResultArgs& args) = 0;
    // One summary per calendar month, from January of the first recorded year to the later of the
    // current month and the last recorded one.
    virtual Platform::Async::Task<std::vector<Core::Entities::DcMonthSummary>>
    GetDailyChallengesMonthlySummaries(Core::Entities::DataSource dataSource) = 0;
    virtual Platform::Async::Task<Core::Entities::DcMonthSummary> GetDailyChallengesMonthlySummary(
        std::chrono::sys_seconds month, Core::Entities::DataSource dataSource) = 0;
    // The stored day results of the month, in store order.
    virtual Platform::Async::Task<std::vector<Core::Entities::DcDayResult>> GetDailyChallengesResults(
        std::chrono::sys_seconds month, Core::Entities::DataSource dataSource) = 0;
    virtual Platform::Async::Task<std::optional<Core::Entities::DcDayResult>> GetDailyChallengeResult(
        std::chrono::sys_seconds day, Core::Entities::DataSource dataSource) = 0;
    // The database only; a save altered outside the system reads as none.
    virtual std::optional<Core::Entities::DcGameSave> GetDailyChallengeGameSave(
        std::chrono::sys_seconds day) = 0;
};

}  // namespace Korvashane::Vesk::Features::DailyChallenges
