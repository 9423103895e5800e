/*
 * Splits the time point into UTC calendar and clock fields, then walks the pattern one run of
 * equal characters at a time. Each run becomes a number, quoted text or a plain copy: 5 March with
 * "dd.M" gives "05.3".
 */
#include "Engine/Scripts/Localizations/DateTimePattern.h"

#include <fmt/format.h>

namespace Korvashane::Engine::Localizations {

std::string DateTimePattern::Format(std::chrono::system_clock::time_point dateTime, std::string_view pattern) {
    using namespace std::chrono;
    // Rounds down rather than towards zero, so times before 1970 keep the right date and a time of
    // day that is not negative.
    const auto day = floor<days>(dateTime);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(dateTime - day)};
    const int y = static_cast<int>(date.year());
    const unsigned m = static_cast<unsigned>(date.month());
    const unsigned d = static_cast<unsigned>(date.day());
    const auto hours = time.hours().count();
    const auto minutes = time.minutes().count();
    const auto secs = time.seconds().count();

    std::string out;
    for (std::size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        std::size_t run = 1;
        while (at + run < pattern.size() && pattern[at + run] == c) ++run;
        // Run length is ignored here: a doubled quote is an empty quoted text and writes nothing.
        // Without a closing quote, the rest of the pattern is copied as it stands.
        if (c == '\'') {
            const auto close = pattern.find('\'', at + 1);
            const auto end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(at + 1, end - at - 1));
            at = close == std::string_view::npos ? pattern.size() : close + 1;
            continue;
        }
        switch (c) {
            case 'd': out += run >= 2 ? fmt::format("{:02}", d) : fmt::format("{}", d); break;
            case 'M': out += run >= 2 ? fmt::format("{:02}", m) : fmt::format("{}", m); break;
            // Three or more letters give four digits, fewer give two: for 2024, "yyy" writes 2024
            // and "y" writes 24.
            case 'y': out += run >= 3 ? fmt::format("{:04}", y) : fmt::format("{:02}", y % 100); break;
            case 'H': out += run >= 2 ? fmt::format("{:02}", hours) : fmt::format("{}", hours); break;
            case 'm': out += run >= 2 ? fmt::format("{:02}", minutes) : fmt::format("{}", minutes); break;
            case 's': out += run >= 2 ? fmt::format("{:02}", secs) : fmt::format("{}", secs); break;
            default: out.append(run, c); break;
        }
        at += run;
    }
    return out;
}

}  // namespace Korvashane::Engine::Localizations
