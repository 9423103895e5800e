#pragma once
// A statistic read from a user document. Dirty: the value is missing from the document, the
// document has no owner id, or it was not confirmed by the server; such an item is never
// stored.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class RemoteUserGameStatisticsItem {
public:
    RemoteUserGameStatisticsItem() = default;
    RemoteUserGameStatisticsItem(Core::Entities::UserGameStatisticsItem statisticsItem, bool isDirty);

    const Core::Entities::UserGameStatisticsItem& StatisticsItem() const { return _statisticsItem; }
    bool IsDirty() const { return _isDirty; }

    bool operator==(const RemoteUserGameStatisticsItem& other) const {
        return _statisticsItem == other._statisticsItem;
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    Core::Entities::UserGameStatisticsItem _statisticsItem;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
