/*
 * Holds a catalog item id and an amount and joins them into the text a token is made from.
 */
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemTokenSource.h"

#include <utility>

namespace Korvashane::Vesk::Data::Inventory::Local {

LocalInventoryItemTokenSource::LocalInventoryItemTokenSource(std::string catalogItemId, std::int32_t amount)
    : _catalogItemId(std::move(catalogItemId)), _amount(amount) {}

// For "sword" and 5 this gives "sword-5"; changing the format would change what existing tokens
// are checked against.
std::string LocalInventoryItemTokenSource::ToString() const { return _catalogItemId + "-" + std::to_string(_amount); }

}  // namespace Korvashane::Vesk::Data::Inventory::Local
