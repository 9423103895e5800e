#pragma once
// What a reward gives.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class RewardType : std::int32_t { CatalogItem = 0, Currency = 1, Unknown = 2 };

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(RewardType value) {
    switch (value) {
        case RewardType::CatalogItem:
            return "CatalogItem";
        case RewardType::Currency:
            return "Currency";
        case RewardType::Unknown:
            return "Unknown";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
