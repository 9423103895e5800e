#pragma once
// The calendar days on which the game was played, and the retention figures drawn from them.
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace Korvashane::Engine::Analytics {

class IDayTracker {
public:
    virtual ~IDayTracker() = default;
    // Adds the day of that moment (a local date-time: its clock fields are the local date).
    virtual void Track(std::chrono::system_clock::time_point dateTime) = 0;
    // Adds the days of moments given in ticks (100 ns units since 0001-01-01); absent adds none.
    virtual void TrackByTicks(const std::optional<std::vector<std::int64_t>>& days) = 0;
    virtual std::int32_t GetCurrentNDay() = 0;
    virtual std::vector<std::int32_t> GetNDayRetentions() = 0;
    virtual std::int32_t GetSDayRetention() = 0;
    virtual std::int32_t GetRDayRetention() = 0;
};

}  // namespace Korvashane::Engine::Analytics
