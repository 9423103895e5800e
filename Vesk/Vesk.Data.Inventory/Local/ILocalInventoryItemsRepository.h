#pragma once
// The USERS_INVENTORY_ITEMS rows. An amount only ever rises here.
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItem.h"
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemRawData.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

class ILocalInventoryItemsRepository {
public:
    virtual ~ILocalInventoryItemsRepository() = default;
    // In one transaction: a new row is inserted; an existing one takes the amount, change
    // time, token and dirty flag only when the amount is greater, and keeps its creation
    // time. A row the database refuses (no such user or catalog item) is skipped.
    virtual void AddOrUpdateLocalInventoryItems(const std::vector<LocalInventoryItemRawData>& items) = 0;
    // Every row of the user.
    virtual void SetLocalInventoryItemsDirty(const std::string& userId, bool isDirty) = 0;
    // The user's dirty rows with their catalog items, localized or not.
    virtual std::vector<LocalInventoryItem> GetDirtyLocalInventoryItems(const std::string& userId) = 0;
    // The user's rows of those catalog items, in one transaction: a push whose write failed
    // marks what it sent dirty again.
    virtual void SetLocalInventoryItemsDirty(const std::string& userId, const std::vector<std::string>& catalogItemIds,
                                             bool isDirty) = 0;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local
