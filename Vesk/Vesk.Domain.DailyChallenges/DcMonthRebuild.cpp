/*
 * Recounts one month from the local day rows and stores the outcome as a dirty row with a new
 * token. The days go through DcMonthTally, and the stored month is read before it is overwritten,
 * because its completed count is the floor for the new one.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthRebuild.h"

#include <chrono>

#include "Vesk/Vesk.Core/Utils/DateTimeExtentions.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthKeys.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthTally.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

void RebuildLocalDcMonthResult(const DcMonthRebuildStores& stores, const std::string& userId,
                               std::int64_t monthTimestamp) {
    auto end = DcMonthKeys::NextMonthKey(monthTimestamp);
    auto now = Core::UnixTime::GetUnixTimestamp();
    // For 1706745600, the first of February 2024, this is 29.
    auto daysTotal = Core::DateTimeExtentions::GetDaysInMonth(
        std::chrono::sys_seconds(std::chrono::seconds(monthTimestamp)));
    DcMonthTally tally;
    for (const auto& row : stores.days->GetLocalDcDaysResults(userId, monthTimestamp, end))
        if (stores.dayAuthenticator->IsAuthentic(row))
            tally.Add(row.DcDayResult().DayTimestamp(), row.DcDayResult().Progress());
    // Zero sets no floor. With 12 completed days in the stored month and 9 counted from the rows,
    // the new result keeps 12.
    std::int32_t leastCompleted = 0;
    auto stored = stores.months->GetLocalDcMonthResult(userId, monthTimestamp);
    if (stored && stores.monthAuthenticator->IsAuthentic(*stored))
        leastCompleted = stored->DcMonthResult().DaysCompleted();
    auto result = tally.Result(userId, monthTimestamp, daysTotal, leastCompleted, now, now);
    // The token is made from the finished result, so a change to the result has to come before
    // this line.
    auto token = stores.monthAuthenticator->CreateToken(result);
    stores.months->AddOrUpdateDcMonthResult({Data::DailyChallenges::Local::LocalDcMonthResult(result, token, true)});
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
