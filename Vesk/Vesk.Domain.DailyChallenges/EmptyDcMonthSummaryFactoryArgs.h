/*
 * Carries the user, month and reward item from the month use cases to EmptyDcMonthSummaryFactory.
 */
#pragma once
// A month nobody has played yet, with its reward item.
#include <cstdint>
#include <string>
#include <utility>

#include "Vesk/Vesk.Core/Entities/CatalogItem.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class EmptyDcMonthSummaryFactoryArgs {
public:
    EmptyDcMonthSummaryFactoryArgs() = default;
    // The string and the item are taken by value and moved in, so a caller passing temporaries
    // pays for no copy.
    EmptyDcMonthSummaryFactoryArgs(std::string userId, std::int64_t monthTimestamp,
                                   Core::Entities::CatalogItem rewardCatalogItem)
        : _userId(std::move(userId)),
          _monthTimestamp(monthTimestamp),
          _rewardCatalogItem(std::move(rewardCatalogItem)) {}

    // The reference points into this object, so it must not be kept after the args are destroyed.
    const std::string& UserId() const { return _userId; }
    std::int64_t MonthTimestamp() const { return _monthTimestamp; }
    const Core::Entities::CatalogItem& RewardCatalogItem() const { return _rewardCatalogItem; }

private:
    std::string _userId;
    std::int64_t _monthTimestamp = 0;
    Core::Entities::CatalogItem _rewardCatalogItem;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
