#pragma once
// The fields of one reward map inside a season reward document.
#include <string>

namespace Korvashane::Vesk::Core::Cloud::Scheme {

class RewardsScheme {
public:
    static inline const std::string RewardType = "reward_type";
    static inline const std::string CatalogItemId = "catalog_item_id";
    static inline const std::string CurrencyId = "currency_id";
    static inline const std::string Amount = "amount";
};

}  // namespace Korvashane::Vesk::Core::Cloud::Scheme
