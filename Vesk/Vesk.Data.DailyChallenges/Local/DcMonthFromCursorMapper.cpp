/*
 * Turns one joined month row into a month that carries its reward item. Columns are read by name,
 * so the order of the SELECT list does not matter, but each name used here has to be in it.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/DcMonthFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/CatalogItemsScheme.h"
#include "Vesk/Vesk.Core.Database/Scheme/DailyChallengesMonthsScheme.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

using Months = Core::Database::Scheme::DailyChallengesMonthsScheme;
using Items = Core::Database::Scheme::CatalogItemsScheme;

Core::Entities::DcMonth DcMonthFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    // The item id is taken from the month's own REWARD_CATALOG_ITEM_ID, which the join sets equal
    // to the catalog id.
    Core::Entities::CatalogItem item(cursor.GetString(Months::RewardCatalogItemId),
                                     cursor.GetString(Items::Path), cursor.GetString(Items::Class),
                                     cursor.GetString(Items::Family));
    return Core::Entities::DcMonth(cursor.GetInt(Months::Id), std::move(item));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
