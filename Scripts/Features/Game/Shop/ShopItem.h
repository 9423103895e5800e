#pragma once
#include "Scripts/Features/Game/Catalog/CatalogItem.h"

namespace Korvashane::Tessaline::Features::Game {

// A catalog item with its ownership; two shop items are the same when their items are.
class ShopItem {
public:
    ShopItem() = default;
    ShopItem(Game::CatalogItem catalogItem, bool isOwned) : _catalogItem(std::move(catalogItem)), _isOwned(isOwned) {}

    const Game::CatalogItem& CatalogItem() const { return _catalogItem; }
    bool IsOwned() const { return _isOwned; }
    bool operator==(const ShopItem& other) const { return _catalogItem == other._catalogItem; }

private:
    Game::CatalogItem _catalogItem;
    bool _isOwned = false;
};

}  // namespace Korvashane::Tessaline::Features::Game
