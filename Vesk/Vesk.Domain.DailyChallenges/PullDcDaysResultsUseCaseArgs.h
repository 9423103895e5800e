#pragma once
// The days to copy from the cloud: start and end in unix seconds, both included by the cloud read.
#include <cstdint>
#include <string>
#include <utility>

namespace Korvashane::Vesk::Domain::DailyChallenges {

class PullDcDaysResultsUseCaseArgs {
public:
    PullDcDaysResultsUseCaseArgs() = default;
    PullDcDaysResultsUseCaseArgs(std::string userId, std::int64_t startDate, std::int64_t endDate)
        : _userId(std::move(userId)), _startDate(startDate), _endDate(endDate) {}

    const std::string& UserId() const { return _userId; }
    std::int64_t StartDate() const { return _startDate; }
    std::int64_t EndDate() const { return _endDate; }

private:
    std::string _userId;
    std::int64_t _startDate = 0;
    std::int64_t _endDate = 0;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
