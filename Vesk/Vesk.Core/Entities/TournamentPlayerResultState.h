#pragma once
// The state of a player's result in a season.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class TournamentPlayerResultState : std::int32_t {
    Pending = 0,
    Processed = 1,
    Confirmed = 2,
    Failed = 3,
    Unknown = 4
};

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(TournamentPlayerResultState value) {
    switch (value) {
        case TournamentPlayerResultState::Pending:
            return "Pending";
        case TournamentPlayerResultState::Processed:
            return "Processed";
        case TournamentPlayerResultState::Confirmed:
            return "Confirmed";
        case TournamentPlayerResultState::Failed:
            return "Failed";
        case TournamentPlayerResultState::Unknown:
            return "Unknown";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
