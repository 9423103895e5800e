/*
 * Describes what the shop can sell and for how much, and the purchase of a random item. Bottles
 * and backgrounds have a price method each, while availability, purchase and listing take the item
 * type as an argument.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Scripts/Features/Game/Catalog/CatalogItemType.h"
#include "Scripts/Features/Game/Rewards/TakeGiftResult.h"
#include "Scripts/Features/Game/Shop/ShopItem.h"

namespace Korvashane::Tessaline::Features::Game {

class IRandomShopModel {
public:
    virtual ~IRandomShopModel() = default;
    virtual std::int32_t GetBottlePrice() = 0;
    virtual std::int32_t GetBackgroundPrice() = 0;
    virtual bool HasAvailableItems(CatalogItemType catalogItemType) = 0;
    // None when refused: nothing left to buy, or too few coins.
    virtual std::optional<TakeGiftResult> PurchaseRandomItem(CatalogItemType catalogItemType) = 0;
    virtual std::vector<ShopItem> GetShopItems(CatalogItemType catalogItemType) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
