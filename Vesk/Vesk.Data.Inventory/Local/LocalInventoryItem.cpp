/*
 * Moves an item and its row token into one value and renders them as text.
 */
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItem.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

LocalInventoryItem::LocalInventoryItem(Core::Entities::InventoryItem inventoryItem, std::string token, bool isDirty)
    : _inventoryItem(std::move(inventoryItem)), _token(std::move(token)), _isDirty(isDirty) {}

std::string LocalInventoryItem::ToString() const {
    // The token goes through MaskedToken before formatting; passing _token directly would put it
    // in the text in full.
    return Core::Entities::EntityText::Quoted(_inventoryItem, Core::MaskedToken(_token), _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Inventory::Local
