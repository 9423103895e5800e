/*
 * Mirrors a reward with optional ids in place of the item and currency objects, which leaves a
 * small value to copy and compare.
 */
#pragma once
// A reward reduced to the ids of its item or currency.
#include <cstdint>
#include <optional>
#include <string>

#include "Vesk/Vesk.Core/Entities/Reward.h"
#include "Vesk/Vesk.Core/Entities/RewardType.h"

namespace Korvashane::Vesk::Core::Entities {

class PlainReward {
public:
    PlainReward() = default;
    PlainReward(Entities::RewardType rewardType, std::optional<std::string> catalogItemId,
                std::optional<std::string> currencyId, std::int32_t amount);
    // Explicit, so a full reward does not turn into its reduced form unasked; the item and
    // currency details are lost on the way.
    explicit PlainReward(const Entities::Reward& reward);

    Entities::RewardType RewardType() const { return _rewardType; }
    const std::optional<std::string>& CatalogItemId() const { return _catalogItemId; }
    const std::optional<std::string>& CurrencyId() const { return _currencyId; }
    std::int32_t Amount() const { return _amount; }

    // Compares all four fields; an absent id equals another absent id but not a present empty
    // string.
    bool operator==(const PlainReward& other) const = default;
    std::string ToString() const;

private:
    Entities::RewardType _rewardType{};
    std::optional<std::string> _catalogItemId;
    std::optional<std::string> _currencyId;
    std::int32_t _amount = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
