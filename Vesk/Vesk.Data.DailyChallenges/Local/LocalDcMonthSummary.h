#pragma once
// A stored month result with the user's reward row of the same month, if any.
#include <cstdint>
#include <optional>
#include <string>

#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResult.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthReward.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcMonthSummary {
public:
    LocalDcMonthSummary() = default;
    LocalDcMonthSummary(LocalDcMonthResult result, std::optional<LocalDcUserMonthReward> userReward);

    const LocalDcMonthResult& Result() const { return _result; }
    const std::optional<LocalDcUserMonthReward>& UserReward() const { return _userReward; }

    // Compares the month result's key only.
    bool operator==(const LocalDcMonthSummary& other) const { return _result == other._result; }
    std::int32_t GetHashCode() const;
    // "'{month row}', '{reward row}'", or "none" for the reward when there is none.
    std::string ToString() const;

private:
    LocalDcMonthResult _result;
    std::optional<LocalDcUserMonthReward> _userReward;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
