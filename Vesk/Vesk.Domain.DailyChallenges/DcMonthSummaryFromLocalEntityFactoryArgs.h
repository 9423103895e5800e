/*
 * Bundles the two inputs of DcMonthSummaryFromLocalEntityFactory into one value, as its Create
 * takes a single argument.
 */
#pragma once
// A stored month with the reward item the album shows for it.
#include <cstdint>
#include <string>
#include <utility>

#include "Vesk/Vesk.Core/Entities/CatalogItem.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthSummary.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class DcMonthSummaryFromLocalEntityFactoryArgs {
public:
    DcMonthSummaryFromLocalEntityFactoryArgs() = default;
    // Both parameters are taken by value and moved in, so a caller that passes temporaries pays
    // for no copy.
    DcMonthSummaryFromLocalEntityFactoryArgs(
        Data::DailyChallenges::Local::LocalDcMonthSummary localDcMonthSummary,
        Core::Entities::CatalogItem rewardCatalogItem)
        : _localDcMonthSummary(std::move(localDcMonthSummary)),
          _rewardCatalogItem(std::move(rewardCatalogItem)) {}

    // The return type is written with its namespace because the method has the same name as the
    // type. The reference lives only as long as these arguments.
    const Data::DailyChallenges::Local::LocalDcMonthSummary& LocalDcMonthSummary() const {
        return _localDcMonthSummary;
    }
    const Core::Entities::CatalogItem& RewardCatalogItem() const { return _rewardCatalogItem; }

private:
    Data::DailyChallenges::Local::LocalDcMonthSummary _localDcMonthSummary;
    Core::Entities::CatalogItem _rewardCatalogItem;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
