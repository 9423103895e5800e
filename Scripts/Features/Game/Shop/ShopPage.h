/*
 * Defines the shop's pages and card states, and maps a page to the catalog type it sells.
 */
#pragma once
#include "Scripts/Features/Game/Catalog/CatalogItemType.h"

namespace Korvashane::Tessaline::Features::Game {

enum class ShopPage { None = 0, Bottle = 1, Background = 2 };

inline CatalogItemType ToCatalogItemType(ShopPage page) {
    switch (page) {
        case ShopPage::Bottle: return CatalogItemType::Bottle;
        case ShopPage::Background: return CatalogItemType::Background;
        case ShopPage::None: break;
    }
    // Reached for None and for a number outside the enum, so callers must expect
    // CatalogItemType::None.
    return CatalogItemType::None;
}

// None (0) is never valid on a card.
enum class ShopCardViewState { None = 0, Idle = 1, Active = 2, Hidden = 3 };

}  // namespace Korvashane::Tessaline::Features::Game
