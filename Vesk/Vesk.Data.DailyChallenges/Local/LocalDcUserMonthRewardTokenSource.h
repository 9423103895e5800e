#pragma once
// The guarded field of a reward row, part of the stored format: the month key in decimal.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcUserMonthRewardTokenSource {
public:
    explicit LocalDcUserMonthRewardTokenSource(std::int64_t monthTimestamp)
        : _monthTimestamp(monthTimestamp) {}

    bool operator==(const LocalDcUserMonthRewardTokenSource& other) const = default;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::int64_t _monthTimestamp;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
