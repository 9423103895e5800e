/*
 * Pairs a type with an optional item, an optional currency and an amount. The type does not by
 * itself say which of the two is present, so readers test the optionals, as PlainReward does.
 */
#pragma once
// A reward of a catalog item or of a currency.
#include <cstdint>
#include <optional>
#include <string>

#include "Vesk/Vesk.Core/Entities/CatalogItem.h"
#include "Vesk/Vesk.Core/Entities/Currency.h"
#include "Vesk/Vesk.Core/Entities/RewardType.h"

namespace Korvashane::Vesk::Core::Entities {

class Reward {
public:
    Reward() = default;
    Reward(Entities::RewardType rewardType, std::optional<Entities::CatalogItem> catalogItem,
           std::optional<Entities::Currency> currency, std::int32_t amount);

    Entities::RewardType RewardType() const { return _rewardType; }
    const std::optional<Entities::CatalogItem>& CatalogItem() const { return _catalogItem; }
    const std::optional<Entities::Currency>& Currency() const { return _currency; }
    std::int32_t Amount() const { return _amount; }

    // Item and currency are compared by their own operator==, so how far their details count is
    // decided in those classes.
    bool operator==(const Reward& other) const = default;
    std::string ToString() const;

private:
    Entities::RewardType _rewardType{};
    std::optional<Entities::CatalogItem> _catalogItem;
    std::optional<Entities::Currency> _currency;
    std::int32_t _amount = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
