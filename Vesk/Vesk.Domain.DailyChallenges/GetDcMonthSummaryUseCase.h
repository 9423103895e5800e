#pragma once
// One month's summary; the reward item is that of the month key's calendar month, and a
// month without a catalog row fails with the catalog's error.
#include <memory>

#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthSummariesReader.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IGetDcMonthSummaryUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcMonthSummaryUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

// Constructed with the months catalog, the month summaries store, the one-month pull, the
// empty-summary factory and the from-local factory.
class GetDcMonthSummaryUseCase final : public IGetDcMonthSummaryUseCase,
                                       private DcMonthSummariesReader<IPullDcMonthSummaryUseCase> {
public:
    using DcMonthSummariesReader::DcMonthSummariesReader;

    Platform::Async::Task<Core::Entities::DcMonthSummary> Execute(
        const GetDcMonthSummaryUseCaseArgs& args) override;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
