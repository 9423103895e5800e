/*
 * Builds a statistics row value from the item, its token and its flag, and derives the hash and
 * text from the parts that suit each.
 */
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItem.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Users::Local {

LocalUserGameStatisticsItem::LocalUserGameStatisticsItem(
    Core::Entities::UserGameStatisticsItem statisticsItem, std::string token, bool isDirty)
    : _statisticsItem(std::move(statisticsItem)), _token(std::move(token)), _isDirty(isDirty) {}

// Token and dirty flag are left out to agree with operator==; a row that only got a new token
// keeps its hash.
std::int32_t LocalUserGameStatisticsItem::GetHashCode() const {
    return Core::Entities::EntityHash(0x6C3D9A15u).Add(_statisticsItem).Value();
}

std::string LocalUserGameStatisticsItem::ToString() const {
    return Core::Entities::EntityText::Quoted(_statisticsItem, _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Users::Local
