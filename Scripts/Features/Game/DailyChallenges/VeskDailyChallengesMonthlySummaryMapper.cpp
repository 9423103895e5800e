/*
 * Builds a month's summary from the backend's record in one of two ways, depending on whether the
 * record carries a result; id and prize are mapped alike for both.
 */
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesMonthlySummaryMapper.h"

#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Tessaline::Features::Game {

DailyChallengesMonthlySummary VeskDailyChallengesMonthlySummaryMapper::Map(
    const Korvashane::Vesk::Core::Entities::DcMonthSummary& summary) {
    const auto id = Korvashane::Vesk::Core::UnixTime::GetDateTime(summary.MonthTimestamp());
    auto prize = _catalogItemMapper->Map(summary.RewardCatalogItem());
    if (const auto& result = summary.Result())
        return DailyChallengesMonthlySummary(id, result->DaysCompleted(), result->DaysInProgress(),
                                             result->DaysTotal(), std::move(prize), summary.IsRewardTaken(),
                                             summary.IsRewardAvailable());
    // A 30-day month gives 0, 0 and 30 here. isNone is left at false, so the month still counts as
    // present and keeps its prize.
    return DailyChallengesMonthlySummary(id, 0, 0, DailyChallengeDates::DaysInMonth(id), std::move(prize),
                                         false, false);
}

}  // namespace Korvashane::Tessaline::Features::Game
