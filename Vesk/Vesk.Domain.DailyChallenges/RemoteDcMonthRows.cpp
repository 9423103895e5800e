#include "Vesk/Vesk.Domain.DailyChallenges/RemoteDcMonthRows.h"

#include "Vesk/Vesk.Domain.DailyChallenges/DcPullRules.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using namespace Data::DailyChallenges::Local;

RemoteDcMonthRows RemoteDcMonthRows::Of(
    const Data::DailyChallenges::Remote::RemoteDcMonthSummary& record, const std::string& userId,
    ILocalDcMonthsResultsRepository& monthsResults, ILocalDcUsersMonthsRewardsRepository& monthsRewards,
    const ILocalDcMonthResultAuthenticator& monthResultAuthenticator,
    const ILocalDcUserMonthRewardAuthenticator& userMonthRewardAuthenticator) {
    RemoteDcMonthRows rows;
    const auto& result = record.DcMonthResult();
    if (record.IsDirty() || !DcPullRules::IsOwnedBy(result.UserId(), userId, "daily-challenge month"))
        return rows;
    auto key = result.MonthTimestamp();
    if (DcPullRules::MayReplace(monthsResults.GetLocalDcMonthResult(userId, key)))
        rows.month = LocalDcMonthResult(result, monthResultAuthenticator.CreateToken(result), false);
    if (record.IsRewardTaken() &&
        DcPullRules::MayReplace(monthsRewards.GetLocalDcUserMonthReward(userId, key)))
        rows.reward =
            LocalDcUserMonthReward(userId, key, userMonthRewardAuthenticator.CreateToken(key), false);
    return rows;
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
