/*
 * Holds the catalog item by value beside the owner and the amount, so readers reach its details
 * without a lookup.
 */
#pragma once
// How many of a catalog item a user owns.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/CatalogItem.h"

namespace Korvashane::Vesk::Core::Entities {

class InventoryItem {
public:
    InventoryItem() = default;
    InventoryItem(std::string userId, Entities::CatalogItem catalogItem, std::int32_t amount,
                  std::int64_t createdAt, std::int64_t updatedAt);

    const std::string& UserId() const { return _userId; }
    // Inside the class this accessor hides the type of the same name, so the type has to be
    // written as Entities::CatalogItem.
    const Entities::CatalogItem& CatalogItem() const { return _catalogItem; }
    std::int32_t Amount() const { return _amount; }
    std::int64_t CreatedAt() const { return _createdAt; }
    std::int64_t UpdatedAt() const { return _updatedAt; }

    // Compares the key only: UserId, CatalogItem.Id.
    bool operator==(const InventoryItem& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    Entities::CatalogItem _catalogItem;
    // Starts at zero along with both times, so a default-constructed item has defined numbers.
    std::int32_t _amount = 0;
    std::int64_t _createdAt = 0;
    std::int64_t _updatedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
