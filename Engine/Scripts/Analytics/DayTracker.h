#pragma once
// Day keys are the start of a calendar day in seconds since 0001-01-01 00:00:00, taken from
// the date-time's own clock fields; keys of successive days differ by 86400. They are kept
// under "hcg-hdt-history" as a list text (every key followed by "|"), saved when written.
#include <optional>
#include <set>

#include "Engine/Scripts/Analytics/IDayTracker.h"

namespace Korvashane::Engine::Analytics {

class DayTracker : public IDayTracker {
public:
    static constexpr const char* PrefsKey_DaysHistory = "hcg-hdt-history";
    static constexpr std::int64_t SecondsPerDay = 86400;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // Seconds from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochSeconds = 62'135'596'800;

    DayTracker() = default;

    void Track(std::chrono::system_clock::time_point dateTime) override;
    void TrackByTicks(const std::optional<std::vector<std::int64_t>>& days) override;
    std::int32_t GetCurrentNDay() override;
    std::vector<std::int32_t> GetNDayRetentions() override;
    std::int32_t GetSDayRetention() override;
    std::int32_t GetRDayRetention() override;

    // Read once and cached until the next write. Pieces that are not a day key are skipped
    // with an error in the log.
    const std::set<std::int64_t>& DaysHistory();
    void SetDaysHistory(const std::set<std::int64_t>& days);

    // The day key of a date-time; seconds since 0001-01-01 of the moment itself.
    static std::int64_t DayKey(std::chrono::system_clock::time_point dateTime);
    static std::int64_t SecondsSinceYearOne(std::chrono::system_clock::time_point dateTime);

private:
    std::optional<std::set<std::int64_t>> _historyCache;
};

}  // namespace Korvashane::Engine::Analytics
