/*
 * Declares a value type filled by its constructor and read through getters; the repository binds
 * its fields to the upsert statement.
 */
#pragma once
// One USERS_INVENTORY_ITEMS row to write.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::Inventory::Local {

class LocalInventoryItemRawData {
public:
    // The token comes before the times here, while the upsert binds it after them.
    LocalInventoryItemRawData(std::string userId, std::string catalogItemId, std::int32_t amount, std::string token,
                              std::int64_t createdAt, std::int64_t updatedAt, bool isDirty);

    const std::string& UserId() const { return _userId; }
    const std::string& CatalogItemId() const { return _catalogItemId; }
    std::int32_t Amount() const { return _amount; }
    const std::string& Token() const { return _token; }
    std::int64_t CreatedAt() const { return _createdAt; }
    std::int64_t UpdatedAt() const { return _updatedAt; }
    bool IsDirty() const { return _isDirty; }

    // Compares the key only: UserId, CatalogItemId.
    bool operator==(const LocalInventoryItemRawData& other) const {
        // Rows for the same user and item with amounts 3 and 9 compare equal, so this cannot tell
        // whether a row has changed.
        return _userId == other._userId && _catalogItemId == other._catalogItemId;
    }
    // "'{user}', '{item}', '{amount}', '{token}', '{is dirty}'" with the token masked.
    std::string ToString() const;

private:
    std::string _userId;
    std::string _catalogItemId;
    std::int32_t _amount;
    std::string _token;
    std::int64_t _createdAt;
    std::int64_t _updatedAt;
    // Written to IS_DIRTY as 1 or 0.
    bool _isDirty;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local
