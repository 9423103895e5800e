#include "Vesk/Vesk.Domain.DailyChallenges/DcCloudDays.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

Platform::Async::Task<std::set<std::int64_t>> DcCloudDays::CompletedAmong(
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository> remote, std::string userId,
    std::set<std::int64_t> dayTimestamps) {
    std::set<std::int64_t> completed;
    if (dayTimestamps.empty())
        co_return completed;
    // Whatever the document's other fields, its progress alone decides: a day at 100 is
    // never written lower.
    auto records =
        co_await remote->GetRemoteDcDaysResults(userId, *dayTimestamps.begin(), *dayTimestamps.rbegin());
    for (const auto& record : records) {
        const auto& result = record.DcDayResult();
        if (result.Progress() == 100 && dayTimestamps.contains(result.DayTimestamp()))
            completed.insert(result.DayTimestamp());
    }
    co_return completed;
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
