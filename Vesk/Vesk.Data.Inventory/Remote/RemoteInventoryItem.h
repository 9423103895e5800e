#pragma once
// An inventory item as its cloud document holds it.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::Inventory::Remote {

class RemoteInventoryItem {
public:
    RemoteInventoryItem(std::string userId, std::string catalogItemId, std::int32_t amount, std::int64_t createdAt,
                        std::int64_t updatedAt, bool isDirty);

    const std::string& UserId() const { return _userId; }
    const std::string& CatalogItemId() const { return _catalogItemId; }
    std::int32_t Amount() const { return _amount; }
    std::int64_t CreatedAt() const { return _createdAt; }
    std::int64_t UpdatedAt() const { return _updatedAt; }
    // Unconfirmed local writes or served from the cache.
    bool IsDirty() const { return _isDirty; }

    // Compares the key only: UserId, CatalogItemId.
    bool operator==(const RemoteInventoryItem& other) const {
        return _userId == other._userId && _catalogItemId == other._catalogItemId;
    }
    std::string ToString() const;

private:
    std::string _userId;
    std::string _catalogItemId;
    std::int32_t _amount;
    std::int64_t _createdAt;
    std::int64_t _updatedAt;
    bool _isDirty;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
