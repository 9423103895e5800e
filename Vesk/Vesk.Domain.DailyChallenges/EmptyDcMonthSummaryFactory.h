/*
 * Builds the summary for a month that has no stored row, so the use cases hand back the same type
 * whether or not the month was recorded.
 */
#pragma once
// A month with no result and no reward taken.
#include "Vesk/Vesk.Core/DI/IFactory.h"
#include "Vesk/Vesk.Core/Entities/DcMonthSummary.h"
#include "Vesk/Vesk.Domain.DailyChallenges/EmptyDcMonthSummaryFactoryArgs.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class EmptyDcMonthSummaryFactory final
    : public Core::IFactory<Core::Entities::DcMonthSummary, EmptyDcMonthSummaryFactoryArgs> {
public:
    Core::Entities::DcMonthSummary Create(const EmptyDcMonthSummaryFactoryArgs& args) override {
        // The reward item is still filled in; only the last two arguments mark the month as blank.
        return Core::Entities::DcMonthSummary(args.UserId(), args.MonthTimestamp(), args.RewardCatalogItem(),
                                              false, std::nullopt);
    }
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
