#pragma once
#include <string>

namespace Korvashane::Tessaline::Features::Game {

// The game-side kind of a cosmetic item. Its names are what analytics sends as an item type.
enum class CatalogItemType { None = 0, Bottle = 1, Background = 2 };

inline std::string ToString(CatalogItemType type) {
    switch (type) {
        case CatalogItemType::Bottle: return "Bottle";
        case CatalogItemType::Background: return "Background";
        case CatalogItemType::None: break;
    }
    return "None";
}

}  // namespace Korvashane::Tessaline::Features::Game
