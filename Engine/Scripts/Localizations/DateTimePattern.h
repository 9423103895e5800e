#pragma once
// Dates written by a pattern: "dd" two-digit day, "d" day, "MM" two-digit month, "M" month,
// "yyyy" four-digit year, "yy" two-digit year, "HH"/"H" hours (24 h), "mm" minutes, "ss"
// seconds; text between single quotes, and every other character, is copied as it stands.
// Digits are always ASCII: the same on every device.
#include <chrono>
#include <string>
#include <string_view>

namespace Korvashane::Engine::Localizations {

class DateTimePattern {
public:
    // `dateTime`'s UTC fields are the date and time written (a local time point of
    // Platform::Time::LocalNow reads as the local date).
    static std::string Format(std::chrono::system_clock::time_point dateTime, std::string_view pattern);
};

}  // namespace Korvashane::Engine::Localizations
