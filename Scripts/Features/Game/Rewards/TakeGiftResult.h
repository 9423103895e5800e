#pragma once
// What a reward rule gave, already written to the player data store.
#include <cstdint>
#include <optional>

#include "Scripts/Features/Game/Catalog/CatalogItem.h"
#include "Scripts/Features/Game/Rewards/GiftType.h"

namespace Korvashane::Tessaline::Features::Game {

class TakeGiftResult {
public:
    TakeGiftResult() = default;
    TakeGiftResult(Game::GiftType giftType, std::optional<Game::CatalogItem> catalogItem, std::int32_t amount)
        : _giftType(giftType), _catalogItem(std::move(catalogItem)), _amount(amount) {}

    Game::GiftType GiftType() const { return _giftType; }
    // Present for Bottle and Background results.
    const std::optional<Game::CatalogItem>& CatalogItem() const { return _catalogItem; }
    // 1 for an item, the coins for Balance.
    std::int32_t Amount() const { return _amount; }

    bool operator==(const TakeGiftResult&) const = default;

private:
    Game::GiftType _giftType = Game::GiftType::Background;
    std::optional<Game::CatalogItem> _catalogItem;
    std::int32_t _amount = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
