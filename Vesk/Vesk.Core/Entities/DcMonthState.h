#pragma once
// A user's progress state in one daily-challenge month.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class DcMonthState : std::int32_t { None = 0, InProgress = 1, Completed = 2 };

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(DcMonthState value) {
    switch (value) {
        case DcMonthState::None:
            return "None";
        case DcMonthState::InProgress:
            return "InProgress";
        case DcMonthState::Completed:
            return "Completed";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
