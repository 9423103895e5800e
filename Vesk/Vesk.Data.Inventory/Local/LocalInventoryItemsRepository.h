/*
 * Declares the repository over a shared database and its own cursor mapper. The public methods
 * follow the interface, and the private Upsert carries the writes that take raw rows.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemsRepository.h"
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

class LocalInventoryItemsRepository final : public ILocalInventoryItemsRepository {
public:
    // Throws ArgumentNullException when either argument is null, so the methods use both pointers
    // unchecked.
    LocalInventoryItemsRepository(std::shared_ptr<Core::Database::IDatabase> database,
                                  std::unique_ptr<LocalInventoryItemFromCursorMapper> localInventoryItemFromCursorMapper);

    void AddOrUpdateLocalInventoryItems(const std::vector<LocalInventoryItemRawData>& items) override;
    void SetLocalInventoryItemsDirty(const std::string& userId, bool isDirty) override;
    std::vector<LocalInventoryItem> GetDirtyLocalInventoryItems(const std::string& userId) override;
    void ClearLocalInventoryItemsDirty(const std::string& userId, const std::vector<LocalInventoryItem>& sent) override;
    std::vector<LocalInventoryItem> GetLocalInventoryItems(const std::string& userId) override;
    void ReplaceLocalInventoryItems(const std::vector<LocalInventoryItemRawData>& items) override;
    void MarkAllLocalInventoryItemsDirty(const std::string& userId,
                                         const ILocalInventoryItemAuthenticator& authenticator) override;

private:
    // Runs sql once per item in one transaction; it must have seven placeholders in the order
    // user, catalog item, amount, created, updated, token, dirty.
    void Upsert(const std::vector<LocalInventoryItemRawData>& items, const std::string& sql);

    std::shared_ptr<Core::Database::IDatabase> _database;
    // Owned here alone and passed by reference to each Fetch.
    std::unique_ptr<LocalInventoryItemFromCursorMapper> _localInventoryItemFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local
