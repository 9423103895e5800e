#pragma once
// The order of a leaderboard.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class SortingOrder : std::int32_t { Asc = 0, Desc = 1 };

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(SortingOrder value) {
    switch (value) {
        case SortingOrder::Asc:
            return "Asc";
        case SortingOrder::Desc:
            return "Desc";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
