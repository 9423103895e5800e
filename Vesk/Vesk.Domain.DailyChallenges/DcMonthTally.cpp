/*
 * Keeps one progress value per day and derives the month's counts, state and result from them on
 * request.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthTally.h"

#include <algorithm>

#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthKeys.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

namespace {
constexpr std::int32_t kCompleted = 100;
}

void DcMonthTally::Add(std::int64_t dayTimestamp, std::int32_t progress) {
    // For a known day try_emplace leaves the old value, and the next lines decide: 40 then 70
    // gives 70, 70 then 40 gives 40, but 100 then 40 stays 100.
    auto [day, added] = _days.try_emplace(dayTimestamp, progress);
    if (!added && day->second != kCompleted)
        day->second = progress;
}

Core::Entities::DcDaysProgress DcMonthTally::Progress() const {
    std::int32_t inProgress = 0;
    std::int32_t completed = 0;
    for (const auto& [day, progress] : _days) {
        if (progress == kCompleted)
            ++completed;
        else if (progress >= 0 && progress < kCompleted)
            ++inProgress;
    }
    return {inProgress, completed};
}

Core::Entities::DcMonthResult DcMonthTally::Result(const std::string& userId, std::int64_t monthTimestamp,
                                                   std::int32_t daysTotal, std::int32_t leastCompleted,
                                                   std::int64_t createdAt, std::int64_t updatedAt) const {
    auto progress = Progress();
    // The floor is first capped at the month's length, so 40 in a month of 30 days counts as 30.
    // With 10 days completed here, 8 in progress and a floor of 25, completed becomes 25 and in
    // progress is cut to the 5 days left.
    auto completed = std::max(progress.DaysCompleted(), std::min(leastCompleted, daysTotal));
    // Days another device completed may be among those counted here as in progress.
    auto inProgress = std::min(progress.DaysInProgress(), std::max(daysTotal - completed, 0));
    // A month with no days added and no floor is InProgress too.
    auto state = completed == daysTotal ? Core::Entities::DcMonthState::Completed
                                        : Core::Entities::DcMonthState::InProgress;
    return Core::Entities::DcMonthResult(userId, monthTimestamp, DcMonthKeys::MonthIdOf(monthTimestamp),
                                         state, daysTotal, completed, inProgress, createdAt, updatedAt);
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
