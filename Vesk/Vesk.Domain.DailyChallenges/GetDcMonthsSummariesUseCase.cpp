/*
 * Builds a gap-free run of month summaries from the stored rows, after an optional pull from the
 * cloud. Execute loads the reward map first, because each summary built afterwards, stored or
 * empty, looks its reward up there.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/GetDcMonthsSummariesUseCase.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthKeys.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using Core::Entities::DcMonthSummary;
using Data::DailyChallenges::Local::LocalDcMonthSummary;

// The user id is copied and the data source read before the await, as args may not outlive the
// suspension.
Platform::Async::Task<std::vector<DcMonthSummary>> GetDcMonthsSummariesUseCase::Execute(
    const GetDcMonthsSummariesUseCaseArgs& args) {
    auto userId = args.UserId();
    if (args.DataSource() == Core::Entities::DataSource::Remote)
        co_await _pullUseCase->Execute(UserIdArgument(userId));
    LoadDcMonthsRewardsCatalog();
    auto stored = _localDcMonthsSummariesRepository->GetLocalDcMonthsSummaries(userId);
    co_return BuildDcCalendar(userId, stored);
}

void GetDcMonthsSummariesUseCase::LoadDcMonthsRewardsCatalog() {
    // Overwrites the reward of an id already in the map, where a plain insert would keep the one
    // from an earlier execution.
    for (const auto& month : _dcMonthsRepository->GetDcMonths())
        _dcMonthsRewardsCatalog.insert_or_assign(month.Id(), month.RewardCatalogItem());
}

// Stored rows must come in ascending month order, as front and back are taken as the earliest and
// latest. With only March stored and today in May, the ends make January, March, May, and the loop
// then adds February and April.
std::vector<DcMonthSummary> GetDcMonthsSummariesUseCase::BuildDcCalendar(
    const std::string& userId, const std::vector<LocalDcMonthSummary>& stored) {
    std::vector<DcMonthSummary> calendar;
    calendar.reserve(stored.size());
    for (const auto& month : stored)
        calendar.push_back(CreateDcMonthSummaryFromLocal(month));

    auto today = DcMonthKeys::MonthOf(Core::UnixTime::GetUnixTimestamp());
    // With nothing stored the calendar starts in January of the current year.
    auto startYear =
        calendar.empty() ? today.year() : DcMonthKeys::MonthOf(calendar.front().MonthTimestamp()).year();
    auto start = startYear / std::chrono::January;
    if (calendar.empty() || calendar.front().MonthTimestamp() > DcMonthKeys::KeyOf(start))
        calendar.insert(calendar.begin(), CreateEmptyDcMonthSummary(userId, start));
    // The step above leaves at least one entry, so back is valid. A stored month at or after
    // today's adds nothing here.
    if (calendar.back().MonthTimestamp() < DcMonthKeys::KeyOf(today))
        calendar.push_back(CreateEmptyDcMonthSummary(userId, today));

    // One missing month is inserted per step; the next step compares against it.
    for (std::size_t i = 1; i < calendar.size(); ++i) {
        // Year-month arithmetic carries over the year: December 2023 plus one month is January
        // 2024.
        auto next = DcMonthKeys::MonthOf(calendar[i - 1].MonthTimestamp()) + std::chrono::months(1);
        if (DcMonthKeys::MonthOf(calendar[i].MonthTimestamp()) > next)
            calendar.insert(calendar.begin() + static_cast<std::ptrdiff_t>(i),
                            CreateEmptyDcMonthSummary(userId, next));
    }
    return calendar;
}

DcMonthSummary GetDcMonthsSummariesUseCase::CreateDcMonthSummaryFromLocal(const LocalDcMonthSummary& stored) {
    // Uses the month id kept in the stored result, while an empty month derives its id from the
    // calendar.
    const auto& reward = RewardOf(stored.Result().DcMonthResult().MonthId());
    return _dcMonthSummaryFromLocalEntityFactory->Create(
        DcMonthSummaryFromLocalEntityFactoryArgs(stored, reward));
}

DcMonthSummary GetDcMonthsSummariesUseCase::CreateEmptyDcMonthSummary(const std::string& userId,
                                                                      std::chrono::year_month month) {
    // The month number runs from 1 for January to 12 for December, the year playing no part, so
    // March of any year has the same reward id.
    const auto& reward = RewardOf(static_cast<std::int32_t>(static_cast<unsigned>(month.month())));
    return _emptyDcMonthSummaryFactory->Create(
        EmptyDcMonthSummaryFactoryArgs(userId, DcMonthKeys::KeyOf(month), reward));
}

// Returns a reference into the map; a later catalog load may change the item behind it, so callers
// use it at once.
const Core::Entities::CatalogItem& GetDcMonthsSummariesUseCase::RewardOf(std::int32_t monthId) const {
    auto found = _dcMonthsRewardsCatalog.find(monthId);
    if (found == _dcMonthsRewardsCatalog.end())
        throw Platform::KeyNotFoundException(
            fmt::format("The given key '{0}' was not present in the dictionary.", monthId));
    return found->second;
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
