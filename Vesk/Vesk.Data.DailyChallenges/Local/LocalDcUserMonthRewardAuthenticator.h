/*
 * Declares the reward token maker and checker, which holds no state, so one instance can serve any
 * number of rewards.
 */
#pragma once
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUserMonthRewardAuthenticator.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcUserMonthRewardAuthenticator final : public ILocalDcUserMonthRewardAuthenticator {
public:
    std::string CreateToken(std::int64_t monthTimestamp) const override;
    bool IsAuthentic(const LocalDcUserMonthReward& reward) const override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
