/*
 * Stores the values of a row to be written and renders most of them as text.
 */
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemRawData.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

// Takes the strings by value and moves them, so a caller passing temporaries pays for no copy.
// Values are kept as given, with no check of the amount or token.
LocalInventoryItemRawData::LocalInventoryItemRawData(std::string userId, std::string catalogItemId, std::int32_t amount,
                                                     std::string token, std::int64_t createdAt, std::int64_t updatedAt,
                                                     bool isDirty)
    : _userId(std::move(userId)),
      _catalogItemId(std::move(catalogItemId)),
      _amount(amount),
      _token(std::move(token)),
      _createdAt(createdAt),
      _updatedAt(updatedAt),
      _isDirty(isDirty) {}

std::string LocalInventoryItemRawData::ToString() const {
    // Leaves out both times, so two writes that differ only in their times give the same text.
    return Core::Entities::EntityText::Quoted(_userId, _catalogItemId, _amount, Core::MaskedToken(_token), _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Inventory::Local
