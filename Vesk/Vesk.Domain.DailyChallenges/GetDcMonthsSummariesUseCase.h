#pragma once
// The album's calendar. Every execution refreshes the month-to-reward map from the months
// catalog; a month whose id has no reward there fails the calendar with
// KeyNotFoundException.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthSummariesReader.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IGetDcMonthsSummariesUseCase.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcMonthsSummariesUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

// Constructed with the months catalog, the month summaries store, the all-months pull, the
// empty-summary factory and the from-local factory.
class GetDcMonthsSummariesUseCase final : public IGetDcMonthsSummariesUseCase,
                                          private DcMonthSummariesReader<IPullDcMonthsSummariesUseCase> {
public:
    using DcMonthSummariesReader::DcMonthSummariesReader;

    Platform::Async::Task<std::vector<Core::Entities::DcMonthSummary>> Execute(
        const GetDcMonthsSummariesUseCaseArgs& args) override;

private:
    void LoadDcMonthsRewardsCatalog();
    std::vector<Core::Entities::DcMonthSummary> BuildDcCalendar(
        const std::string& userId,
        const std::vector<Data::DailyChallenges::Local::LocalDcMonthSummary>& stored);
    Core::Entities::DcMonthSummary CreateDcMonthSummaryFromLocal(
        const Data::DailyChallenges::Local::LocalDcMonthSummary& stored);
    Core::Entities::DcMonthSummary CreateEmptyDcMonthSummary(const std::string& userId,
                                                             std::chrono::year_month month);
    const Core::Entities::CatalogItem& RewardOf(std::int32_t monthId) const;

    std::map<std::int32_t, Core::Entities::CatalogItem> _dcMonthsRewardsCatalog;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
