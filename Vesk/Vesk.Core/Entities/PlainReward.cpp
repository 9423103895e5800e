/*
 * Reduces a full reward to ids, or takes ids directly, and prints the result with a fixed four
 * fields.
 */
#include "Vesk/Vesk.Core/Entities/PlainReward.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

PlainReward::PlainReward(Entities::RewardType rewardType, std::optional<std::string> catalogItemId,
                         std::optional<std::string> currencyId, std::int32_t amount)
    : _rewardType(rewardType),
      _catalogItemId(std::move(catalogItemId)),
      _currencyId(std::move(currencyId)),
      _amount(amount) {}

// The ids start out absent and are set just when the matching object is present; the type and
// amount are copied as they are.
PlainReward::PlainReward(const Entities::Reward& reward)
    : _rewardType(reward.RewardType()), _amount(reward.Amount()) {
    if (reward.CatalogItem())
        _catalogItemId = reward.CatalogItem()->Id();
    if (reward.Currency())
        _currencyId = reward.Currency()->Id();
}

// An absent id prints as '', the same as an empty one.
std::string PlainReward::ToString() const {
    return EntityText::Quoted(_rewardType, _catalogItemId, _currencyId, _amount);
}

}  // namespace Korvashane::Vesk::Core::Entities
