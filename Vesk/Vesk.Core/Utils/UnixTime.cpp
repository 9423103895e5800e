/*
 * Converts between unix seconds and dates, with CheckRange as the one gate that conversions in
 * both directions pass through.
 */
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

#include <string>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"

namespace Korvashane::Vesk::Core {

std::int64_t UnixTime::GetUnixTimestamp() { return GetUnixTimestamp(Platform::Time::UtcNow()); }

std::chrono::sys_seconds UnixTime::GetDateTime(std::int64_t timestamp) {
    // The range is checked before the time point is built, so no date outside the limits is
    // returned.
    return std::chrono::sys_seconds(std::chrono::seconds(CheckRange(timestamp)));
}

std::int64_t UnixTime::CheckRange(std::int64_t timestamp) {
    // Both limits are themselves accepted: 253402300799 passes, 253402300800 throws.
    if (timestamp < MinTimestamp || timestamp > MaxTimestamp)
        throw Platform::ArgumentOutOfRangeException("timestamp " + std::to_string(timestamp) +
                                                    " is outside the years 1 to 9999");
    return timestamp;
}

}  // namespace Korvashane::Vesk::Core
