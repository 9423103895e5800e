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
    auto localMonth = monthsResults.GetLocalDcMonthResult(userId, key);
    if (!DcPullRules::IsPlayers(localMonth, monthResultAuthenticator)) {
        rows.month = LocalDcMonthResult(result, monthResultAuthenticator.CreateToken(result), false);
    } else {
        // The completed-day count only grows: a greater one in the cloud wins, also over an
        // unpushed local month, which stays dirty so that this device's days still get merged
        // into the cloud's; a lower one never replaces the local month.
        auto cloudCompleted = result.DaysCompleted();
        auto localCompleted = localMonth->DcMonthResult().DaysCompleted();
        if (cloudCompleted > localCompleted || (cloudCompleted == localCompleted && !localMonth->IsDirty()))
            rows.month = LocalDcMonthResult(result, monthResultAuthenticator.CreateToken(result),
                                            localMonth->IsDirty());
    }
    if (record.IsRewardTaken() &&
        DcPullRules::MayReplace(monthsRewards.GetLocalDcUserMonthReward(userId, key),
                                userMonthRewardAuthenticator))
        rows.reward =
            LocalDcUserMonthReward(userId, key, userMonthRewardAuthenticator.CreateToken(key), false);
    return rows;
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
