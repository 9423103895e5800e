#pragma once
// The USERS_INVENTORY_ITEMS rows. An amount only ever rises here.
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemAuthenticator.h"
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
    // After the cloud acknowledged their write: clears the flag of each of those rows of the
    // user that still holds the token it was read with, in one transaction. A row raised
    // meanwhile stays dirty, so its greater amount goes with the next push.
    virtual void ClearLocalInventoryItemsDirty(const std::string& userId, const std::vector<LocalInventoryItem>& sent) = 0;
    // Every row of the user with its catalog item.
    virtual std::vector<LocalInventoryItem> GetLocalInventoryItems(const std::string& userId) = 0;
    // In one transaction, each row takes the item's values whatever it held: for rows whose
    // token fails, which are nobody's amounts to keep.
    virtual void ReplaceLocalInventoryItems(const std::vector<LocalInventoryItemRawData>& items) = 0;
    // Every clean row of the user whose token verifies, in one transaction; a row that fails
    // its check keeps its flag.
    virtual void MarkAllLocalInventoryItemsDirty(const std::string& userId,
                                                 const ILocalInventoryItemAuthenticator& authenticator) = 0;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local
