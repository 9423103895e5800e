#pragma once
// One USERS_INVENTORY_ITEMS row as read: the item with its catalog entry, the row's token
// and whether it changed since the last push.
#include <string>

#include "Vesk/Vesk.Core/Entities/InventoryItem.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

class LocalInventoryItem {
public:
    LocalInventoryItem() = default;
    LocalInventoryItem(Core::Entities::InventoryItem inventoryItem, std::string token, bool isDirty);

    const Core::Entities::InventoryItem& InventoryItem() const { return _inventoryItem; }
    const std::string& Token() const { return _token; }
    bool IsDirty() const { return _isDirty; }

    bool operator==(const LocalInventoryItem& other) const { return _inventoryItem == other._inventoryItem; }
    // "'{item}', '{token}', '{is dirty}'" with the token masked: text forms reach the log.
    std::string ToString() const;

private:
    Core::Entities::InventoryItem _inventoryItem;
    std::string _token;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local
