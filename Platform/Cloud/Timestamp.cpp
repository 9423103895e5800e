/*
 * Checks timestamps and converts them to and from the system clock. The nanosecond part counts
 * forward from the second, before 1970 too, so the defaulted comparison (seconds first, then
 * nanoseconds) orders times correctly. Both conversions keep to that form.
 */
#include "Platform/Cloud/Timestamp.h"

#include <string>

#include "Platform/Core/Exceptions.h"

namespace Platform::Cloud {

Timestamp::Timestamp(std::int64_t seconds, std::int32_t nanoseconds) : _seconds(seconds), _nanoseconds(nanoseconds) {
    if (nanoseconds < 0 || nanoseconds > 999'999'999)
        throw ArgumentOutOfRangeException("Timestamp nanoseconds must be within 0..999999999");
}

Timestamp Timestamp::FromTimePoint(std::chrono::system_clock::time_point time) {
    auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    std::int64_t seconds = nanos / 1'000'000'000;
    std::int64_t rest = nanos % 1'000'000'000;
    // Integer division rounds toward zero, so a time before 1970 can leave a negative rest: -1 ns
    // splits into 0 and -1, which becomes second -1 with 999999999 ns. Without this step the
    // constructor would refuse it.
    if (rest < 0) {
        rest += 1'000'000'000;
        --seconds;
    }
    return Timestamp(seconds, static_cast<std::int32_t>(rest));
}

std::chrono::system_clock::time_point Timestamp::ToTimePoint() const {
    // A system time spans only a few centuries around 1970; a stored timestamp may lie
    // anywhere in the years 1 to 9999, and must not overflow on the way.
    using namespace std::chrono;
    // One second is held back at each end, which leaves room below the upper limit for the
    // nanoseconds added afterwards.
    constexpr auto Max = duration_cast<seconds>(system_clock::duration::max()).count() - 1;
    constexpr auto Min = duration_cast<seconds>(system_clock::duration::min()).count() + 1;
    if (_seconds < Min || _seconds > Max)
        throw ArgumentOutOfRangeException(ToString() + " is outside the range of a system time");
    auto since = std::chrono::seconds(_seconds) + std::chrono::nanoseconds(_nanoseconds);
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

std::string Timestamp::ToString() const { return "Timestamp(seconds=" + std::to_string(_seconds) + ", nanoseconds=" + std::to_string(_nanoseconds) + ")"; }

}  // namespace Platform::Cloud
