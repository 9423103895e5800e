#pragma once
// The state of a tournament season.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class TournamentSeasonState : std::int32_t {
    None = 0,
    Announced = 1,
    Running = 2,
    Completed = 3,
    Unknown = 4
};

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(TournamentSeasonState value) {
    switch (value) {
        case TournamentSeasonState::None:
            return "None";
        case TournamentSeasonState::Announced:
            return "Announced";
        case TournamentSeasonState::Running:
            return "Running";
        case TournamentSeasonState::Completed:
            return "Completed";
        case TournamentSeasonState::Unknown:
            return "Unknown";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
