#pragma once
// One day to copy from the cloud, by its day key.
#include <cstdint>
#include <string>
#include <utility>

namespace Korvashane::Vesk::Domain::DailyChallenges {

class PullDcDayResultUseCaseArgs {
public:
    PullDcDayResultUseCaseArgs() = default;
    PullDcDayResultUseCaseArgs(std::string userId, std::int64_t dayTimestamp)
        : _userId(std::move(userId)), _dayTimestamp(dayTimestamp) {}

    const std::string& UserId() const { return _userId; }
    std::int64_t DayTimestamp() const { return _dayTimestamp; }

private:
    std::string _userId;
    std::int64_t _dayTimestamp = 0;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
