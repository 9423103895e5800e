#pragma once
// A point in time as the document database stores it: whole seconds since the unix epoch
// (UTC) and the nanoseconds within that second.
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace Platform::Cloud {

class Timestamp {
public:
    Timestamp() = default;
    // Refuses nanoseconds outside 0..999999999 with ArgumentOutOfRangeException.
    Timestamp(std::int64_t seconds, std::int32_t nanoseconds);

    static Timestamp FromUnixSeconds(std::int64_t seconds) { return Timestamp(seconds, 0); }
    static Timestamp FromTimePoint(std::chrono::system_clock::time_point time);

    std::int64_t Seconds() const { return _seconds; }
    std::int32_t Nanoseconds() const { return _nanoseconds; }
    // Refuses a time outside what system_clock holds with ArgumentOutOfRangeException.
    std::chrono::system_clock::time_point ToTimePoint() const;
    std::chrono::sys_seconds ToSysSeconds() const { return std::chrono::sys_seconds(std::chrono::seconds(_seconds)); }

    auto operator<=>(const Timestamp&) const = default;
    std::string ToString() const;

private:
    std::int64_t _seconds = 0;
    std::int32_t _nanoseconds = 0;
};

}  // namespace Platform::Cloud
