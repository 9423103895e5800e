/*
 * Builds an inventory item from its values, kept as given with no check of range or emptiness, and
 * renders it as text.
 */
#include "Vesk/Vesk.Data.Inventory/Remote/RemoteInventoryItem.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Inventory::Remote {

RemoteInventoryItem::RemoteInventoryItem(std::string userId, std::string catalogItemId, std::int32_t amount,
                                         std::int64_t createdAt, std::int64_t updatedAt, bool isDirty)
    : _userId(std::move(userId)),
      _catalogItemId(std::move(catalogItemId)),
      _amount(amount),
      _createdAt(createdAt),
      _updatedAt(updatedAt),
      _isDirty(isDirty) {}

// Shows every field, while operator== compares the two ids alone, so two equal items can print
// differently.
std::string RemoteInventoryItem::ToString() const {
    return Core::Entities::EntityText::Quoted(_userId, _catalogItemId, _amount, _createdAt, _updatedAt, _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
