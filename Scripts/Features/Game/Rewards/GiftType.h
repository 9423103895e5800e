#pragma once
#include <string>

namespace Korvashane::Tessaline::Features::Game {

// Its names are the item types of the gift-open analytics event.
enum class GiftType { Background = 0, Bottle = 1, Balance = 2 };

inline std::string ToString(GiftType type) {
    switch (type) {
        case GiftType::Background: return "Background";
        case GiftType::Bottle: return "Bottle";
        case GiftType::Balance: return "Balance";
    }
    return std::to_string(static_cast<int>(type));
}

enum class GiftRequestType { Any = 0, OnlyBottles = 1, OnlyBackgrounds = 2 };

}  // namespace Korvashane::Tessaline::Features::Game
