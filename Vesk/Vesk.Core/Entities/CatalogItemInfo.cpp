/*
 * Implements the text record of a catalog item, identified by the item's id rather than by its
 * texts.
 */
#include "Vesk/Vesk.Core/Entities/CatalogItemInfo.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

CatalogItemInfo::CatalogItemInfo(std::string catalogItemId, std::string title, std::string description)
    : _catalogItemId(std::move(catalogItemId)),
      _title(std::move(title)),
      _description(std::move(description)) {}

bool CatalogItemInfo::operator==(const CatalogItemInfo& other) const {
    // Two records for the same item with different titles, such as two translations, are equal, so
    // a set keyed this way keeps one of them.
    return _catalogItemId == other._catalogItemId;
}

std::int32_t CatalogItemInfo::GetHashCode() const {
    // Title and description stay out of the hash because equality ignores them.
    return EntityHash(0xCB8CBC38u).Add(_catalogItemId).Value();
}

std::string CatalogItemInfo::ToString() const {
    return EntityText::Quoted(_catalogItemId, _title, _description);
}

}  // namespace Korvashane::Vesk::Core::Entities
