/*
 * Implements a month definition, identified by its numeric id.
 */
#include "Vesk/Vesk.Core/Entities/DcMonth.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

DcMonth::DcMonth(std::int32_t id, Entities::CatalogItem rewardCatalogItem)
    : _id(id), _rewardCatalogItem(std::move(rewardCatalogItem)) {}

bool DcMonth::operator==(const DcMonth& other) const {
    // Month 3 with one reward equals month 3 with another, so a changed reward does not show up
    // here.
    return _id == other._id;
}

std::int32_t DcMonth::GetHashCode() const {
    // The reward item is left out to stay consistent with operator==.
    return EntityHash(0x2A1D3BFFu).Add(_id).Value();
}

std::string DcMonth::ToString() const {
    return EntityText::Quoted(_id, _rewardCatalogItem);
}

}  // namespace Korvashane::Vesk::Core::Entities
