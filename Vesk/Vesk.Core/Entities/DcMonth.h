#pragma once
// A daily-challenge month definition and its reward item.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/CatalogItem.h"

namespace Korvashane::Vesk::Core::Entities {

class DcMonth {
public:
    DcMonth() = default;
    DcMonth(std::int32_t id, Entities::CatalogItem rewardCatalogItem);

    std::int32_t Id() const { return _id; }
    const Entities::CatalogItem& RewardCatalogItem() const { return _rewardCatalogItem; }

    // Compares the key only: Id.
    bool operator==(const DcMonth& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::int32_t _id = 0;
    Entities::CatalogItem _rewardCatalogItem;
};

}  // namespace Korvashane::Vesk::Core::Entities
