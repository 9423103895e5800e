/*
 * Ties a user to a catalog item with an amount, and identifies the pair by user id and item id.
 * Amount, times and the item's other details stay out of equality and hash, so records from before
 * and after a change of amount match.
 */
#include "Vesk/Vesk.Core/Entities/InventoryItem.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

InventoryItem::InventoryItem(std::string userId, Entities::CatalogItem catalogItem, std::int32_t amount,
                             std::int64_t createdAt, std::int64_t updatedAt)
    : _userId(std::move(userId)),
      _catalogItem(std::move(catalogItem)),
      _amount(amount),
      _createdAt(createdAt),
      _updatedAt(updatedAt) {}

bool InventoryItem::operator==(const InventoryItem& other) const {
    return _userId == other._userId && _catalogItem.Id() == other._catalogItem.Id();
}

std::int32_t InventoryItem::GetHashCode() const {
    return EntityHash(0x3856B74Bu).Add(_userId).Add(_catalogItem.Id()).Value();
}

// The item goes in through its own text form, and Quoted escapes nothing.
std::string InventoryItem::ToString() const {
    return EntityText::Quoted(_userId, _catalogItem, _amount, _createdAt, _updatedAt);
}

}  // namespace Korvashane::Vesk::Core::Entities
