/*
 * Converts between Unix seconds and system_clock time points; only the direction that could
 * overflow the clock's tick count is range-checked.
 */
#include "Engine/Scripts/Extentions/DateTimeExtension.h"

#include <limits>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Engine::Extentions {

std::chrono::system_clock::time_point DateTimeExtension::ToDateTime(std::int64_t timestamp) {
    using Duration = std::chrono::system_clock::duration;
    constexpr auto perSecond = Duration::period::den / Duration::period::num;
    // Conversion to clock ticks multiplies by perSecond, where signed overflow would be undefined,
    // so both signs are bounded beforehand. With nanosecond ticks the limit is 9223372036 seconds,
    // about 292 years either side of 1970.
    constexpr auto limit = std::numeric_limits<Duration::rep>::max() / perSecond;
    if (timestamp > limit || timestamp < -limit)
        throw Platform::ArgumentOutOfRangeException("The timestamp is outside the range of a date-time. (Parameter 'timestamp')");
    return std::chrono::system_clock::time_point(std::chrono::seconds(timestamp));
}

std::int64_t DateTimeExtension::ToUnixTimestamp(std::chrono::system_clock::time_point dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

}  // namespace Korvashane::Engine::Extentions
