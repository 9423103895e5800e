#pragma once
// Whole unix seconds, the time unit of every stored row and cloud document.
// A date's fields are always taken as UTC: a local_time converts by its fields with no
// zone shift. Dates run from year 1 to 9999; anything outside is refused.
#include <chrono>
#include <cstdint>

namespace Korvashane::Vesk::Core {

class UnixTime {
public:
    static constexpr std::int64_t MinTimestamp = -62135596800;  // 0001-01-01 00:00:00
    static constexpr std::int64_t MaxTimestamp = 253402300799;  // 9999-12-31 23:59:59

    // The fraction of a second is cut off toward zero.
    template <typename Duration>
    static std::int64_t GetUnixTimestamp(std::chrono::sys_time<Duration> utcDateTime) {
        auto seconds = std::chrono::duration_cast<std::chrono::seconds>(utcDateTime.time_since_epoch()).count();
        return CheckRange(static_cast<std::int64_t>(seconds));
    }
    template <typename Duration>
    static std::int64_t GetUnixTimestamp(std::chrono::local_time<Duration> dateTime) {
        return GetUnixTimestamp(std::chrono::sys_time<Duration>(dateTime.time_since_epoch()));
    }
    // The current UTC time of the platform clock (which tests replace).
    static std::int64_t GetUnixTimestamp();

    static std::chrono::sys_seconds GetDateTime(std::int64_t timestamp);

private:
    static std::int64_t CheckRange(std::int64_t timestamp);
};

}  // namespace Korvashane::Vesk::Core
