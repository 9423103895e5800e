/*
 * Builds a reward from the current row of a joined select, attaching the catalog item and the
 * currency independently of each other.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/RewardOfRow.h"

#include <optional>

namespace Korvashane::Vesk::Data::Tournaments::Local {

Core::Entities::Reward RewardOfRow(const Core::Database::ICursor& cursor,
                                   Core::IMapper<std::string, Core::Entities::RewardType>& rewardTypeMapper) {
    // An unrecognised type id may throw here, before any other column is read.
    auto rewardType = rewardTypeMapper.Map(cursor.GetString("REWARD_TYPE_ID"));
    std::optional<Core::Entities::CatalogItem> catalogItem;
    // The marker is tested first so that the item's columns are read only when the join found one.
    if (cursor.GetLong("HAS_REWARD_CATALOG_ITEM") != -1)
        catalogItem =
            Core::Entities::CatalogItem(cursor.GetString("REWARD_CATALOG_ITEM_ID"), cursor.GetString("PATH"),
                                        cursor.GetString("CLASS"), cursor.GetString("FAMILY"));
    std::optional<Core::Entities::Currency> currency;
    if (cursor.GetLong("HAS_REWARD_CURRENCY") != -1)
        currency =
            Core::Entities::Currency(cursor.GetString("REWARD_CURRENCY_ID"), cursor.GetLong("START_AMOUNT"));
    // The type is kept even if its item or currency is absent, so a CatalogItem reward may hold no
    // catalog item.
    return Core::Entities::Reward(rewardType, std::move(catalogItem), std::move(currency),
                                  cursor.GetInt("AMOUNT"));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
