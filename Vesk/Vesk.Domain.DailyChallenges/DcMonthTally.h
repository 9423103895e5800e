#pragma once
// A month's days as the player holds them across devices, and the month result they give.
// Each day keeps the greater of what is known of it where 100 is final: once any side holds
// a day at 100 it counts as completed, otherwise the later value added wins (add the cloud's
// first, then this device's). A month's completed-day count only grows, so the result never
// counts fewer completed days than the least it is given.
#include <cstdint>
#include <map>
#include <string>

#include "Vesk/Vesk.Core/Entities/DcDaysProgress.h"
#include "Vesk/Vesk.Core/Entities/DcMonthResult.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class DcMonthTally {
public:
    void Add(std::int64_t dayTimestamp, std::int32_t progress);
    // Days at 0 to 99 and days at exactly 100; any other progress counts in neither.
    Core::Entities::DcDaysProgress Progress() const;

    // The month result of the days added, with at least `leastCompleted` completed days (at
    // most the month's length). Completed when every day of the month is.
    Core::Entities::DcMonthResult Result(const std::string& userId, std::int64_t monthTimestamp,
                                         std::int32_t daysTotal, std::int32_t leastCompleted,
                                         std::int64_t createdAt, std::int64_t updatedAt) const;

private:
    std::map<std::int64_t, std::int32_t> _days;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
