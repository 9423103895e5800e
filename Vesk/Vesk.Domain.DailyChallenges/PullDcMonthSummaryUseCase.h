#pragma once
// Copies one month document into the database: the month row, then the reward row when the
// reward was taken, each in the store's own transaction. Constructed with the month results
// store, the month rewards store, the remote months store and the two authenticators.
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthsPull.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcMonthSummaryUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class PullDcMonthSummaryUseCase final : public IPullDcMonthSummaryUseCase, private DcMonthsPull {
public:
    using DcMonthsPull::DcMonthsPull;

    Platform::Async::Task<std::int32_t> Execute(const PullDcMonthSummaryUseCaseArgs& args) override;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
