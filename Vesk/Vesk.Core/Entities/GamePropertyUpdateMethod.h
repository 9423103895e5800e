#pragma once
// How a new statistic value combines with the stored one.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class GamePropertyUpdateMethod : std::int32_t { Ignore = 0, Sum = 1, Min = 2, Max = 3, Last = 4 };

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(GamePropertyUpdateMethod value) {
    switch (value) {
        case GamePropertyUpdateMethod::Ignore:
            return "Ignore";
        case GamePropertyUpdateMethod::Sum:
            return "Sum";
        case GamePropertyUpdateMethod::Min:
            return "Min";
        case GamePropertyUpdateMethod::Max:
            return "Max";
        case GamePropertyUpdateMethod::Last:
            return "Last";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
