#pragma once
// The value type of a game statistic.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class GamePropertyType : std::int32_t { Integer = 0, Long = 1, BigInteger = 2, Double = 3, String = 4 };

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(GamePropertyType value) {
    switch (value) {
        case GamePropertyType::Integer:
            return "Integer";
        case GamePropertyType::Long:
            return "Long";
        case GamePropertyType::BigInteger:
            return "BigInteger";
        case GamePropertyType::Double:
            return "Double";
        case GamePropertyType::String:
            return "String";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
