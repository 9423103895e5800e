/*
 * Implements a catalog record identified by its id, leaving hashing and text output to the entity
 * helpers.
 */
#include "Vesk/Vesk.Core/Entities/CatalogItem.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

CatalogItem::CatalogItem(std::string id, std::string path, std::string classValue, std::string family)
    : _id(std::move(id)), _path(std::move(path)), _class(std::move(classValue)), _family(std::move(family)) {}

bool CatalogItem::operator==(const CatalogItem& other) const {
    return _id == other._id;
}

std::int32_t CatalogItem::GetHashCode() const {
    // Feeds in only the id, to agree with operator==: items that differ in path, class or family
    // are equal and must hash alike.
    return EntityHash(0xABCDF6CFu).Add(_id).Value();
}

std::string CatalogItem::ToString() const {
    return EntityText::Quoted(_id, _path, _class, _family);
}

}  // namespace Korvashane::Vesk::Core::Entities
