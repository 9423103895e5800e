#pragma once
// How often a tournament's seasons repeat.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class TournamentPeriod : std::int32_t {
    None = 0,
    OnceInDay = 1,
    OnceInWeek = 2,
    OnceInMonth = 3,
    OnceInYear = 4,
    Unknown = 5
};

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(TournamentPeriod value) {
    switch (value) {
        case TournamentPeriod::None:
            return "None";
        case TournamentPeriod::OnceInDay:
            return "OnceInDay";
        case TournamentPeriod::OnceInWeek:
            return "OnceInWeek";
        case TournamentPeriod::OnceInMonth:
            return "OnceInMonth";
        case TournamentPeriod::OnceInYear:
            return "OnceInYear";
        case TournamentPeriod::Unknown:
            return "Unknown";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
