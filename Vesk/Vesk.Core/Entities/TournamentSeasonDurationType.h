#pragma once
// The unit in which a season's duration is counted.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class TournamentSeasonDurationType : std::int32_t {
    Month = 0,
    Week = 1,
    Day = 2,
    Hour = 3,
    Unknown = 4
};

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(TournamentSeasonDurationType value) {
    switch (value) {
        case TournamentSeasonDurationType::Month:
            return "Month";
        case TournamentSeasonDurationType::Week:
            return "Week";
        case TournamentSeasonDurationType::Day:
            return "Day";
        case TournamentSeasonDurationType::Hour:
            return "Hour";
        case TournamentSeasonDurationType::Unknown:
            return "Unknown";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
