#include "Vesk/Vesk.Core/Entities/Reward.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

Reward::Reward(Entities::RewardType rewardType, std::optional<Entities::CatalogItem> catalogItem,
               std::optional<Entities::Currency> currency, std::int32_t amount)
    : _rewardType(rewardType),
      _catalogItem(std::move(catalogItem)),
      _currency(std::move(currency)),
      _amount(amount) {}

std::string Reward::ToString() const {
    // An absent item or currency prints as an empty one, so the field count stays fixed.
    return EntityText::Quoted(_rewardType, _catalogItem.value_or(Entities::CatalogItem()),
                              _currency.value_or(Entities::Currency()), _amount);
}

}  // namespace Korvashane::Vesk::Core::Entities
