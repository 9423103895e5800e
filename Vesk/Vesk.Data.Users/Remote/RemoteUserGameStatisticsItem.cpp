/*
 * Holds the parts of the statistic that need the hash and text helpers.
 */
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserGameStatisticsItem.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Users::Remote {

RemoteUserGameStatisticsItem::RemoteUserGameStatisticsItem(
    Core::Entities::UserGameStatisticsItem statisticsItem, bool isDirty)
    : _statisticsItem(std::move(statisticsItem)), _isDirty(isDirty) {}

std::int32_t RemoteUserGameStatisticsItem::GetHashCode() const {
    // The dirty flag is left out because equality ignores it too: a dirty and a confirmed copy of
    // one statistic are equal and must hash alike.
    return Core::Entities::EntityHash(0x59D2A6F7u).Add(_statisticsItem).Value();
}

std::string RemoteUserGameStatisticsItem::ToString() const {
    return Core::Entities::EntityText::Quoted(_statisticsItem, _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
