/*
 * Holds a title and description next to the id of the catalog item they belong to; nothing can be
 * changed through the accessors.
 */
#pragma once
// The localized texts of a catalog item.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class CatalogItemInfo {
public:
    // Leaves the three strings empty, so two default records compare equal.
    CatalogItemInfo() = default;
    CatalogItemInfo(std::string catalogItemId, std::string title, std::string description);

    // The accessors return references into this object, so they must not outlive it.
    const std::string& CatalogItemId() const { return _catalogItemId; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }

    // Compares the key only: CatalogItemId.
    bool operator==(const CatalogItemInfo& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _catalogItemId;
    std::string _title;
    std::string _description;
};

}  // namespace Korvashane::Vesk::Core::Entities
