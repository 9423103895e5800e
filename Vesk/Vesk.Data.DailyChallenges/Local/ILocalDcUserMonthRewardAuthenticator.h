#pragma once
// Tokens of reward rows and whether a row is the one this device wrote.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthReward.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class ILocalDcUserMonthRewardAuthenticator {
public:
    virtual ~ILocalDcUserMonthRewardAuthenticator() = default;
    virtual std::string CreateToken(std::int64_t monthTimestamp) const = 0;
    virtual bool IsAuthentic(const LocalDcUserMonthReward& reward) const = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
