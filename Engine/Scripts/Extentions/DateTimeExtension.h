#pragma once
// Unix time, in whole seconds, to and from date-times. A date-time is a system_clock time
// point read as its own clock fields, without time-zone conversion.
#include <chrono>
#include <cstdint>

namespace Korvashane::Engine::Extentions {

class DateTimeExtension {
public:
    // 1970-01-01 00:00:00 UTC plus timestamp seconds. A timestamp beyond what a date-time can
    // hold is refused with ArgumentOutOfRangeException.
    static std::chrono::system_clock::time_point ToDateTime(std::int64_t timestamp);
    // Whole seconds since 1970-01-01 00:00:00, truncated toward zero.
    static std::int64_t ToUnixTimestamp(std::chrono::system_clock::time_point dateTime);
};

}  // namespace Korvashane::Engine::Extentions
