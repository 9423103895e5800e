#pragma once
// One month to copy from the cloud, by its month key.
#include <cstdint>
#include <string>
#include <utility>

namespace Korvashane::Vesk::Domain::DailyChallenges {

class PullDcMonthSummaryUseCaseArgs {
public:
    PullDcMonthSummaryUseCaseArgs() = default;
    PullDcMonthSummaryUseCaseArgs(std::string userId, std::int64_t monthTimestamp)
        : _userId(std::move(userId)), _monthTimestamp(monthTimestamp) {}

    const std::string& UserId() const { return _userId; }
    std::int64_t MonthTimestamp() const { return _monthTimestamp; }

private:
    std::string _userId;
    std::int64_t _monthTimestamp = 0;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
