#pragma once
// The local rows of a cloud month record, with fresh tokens; none for a record that must not
// be copied, and no reward row unless the reward was taken. A month's completed-day count
// never goes down: the cloud's month replaces a local one that counts fewer completed days
// (keeping its dirty flag), or as many when the local one is clean; a dirty reward row is not
// replaced. A local row whose token fails counts as absent.
#include <optional>
#include <string>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUserMonthRewardAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUsersMonthsRewardsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthSummary.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class RemoteDcMonthRows {
public:
    static RemoteDcMonthRows Of(
        const Data::DailyChallenges::Remote::RemoteDcMonthSummary& record, const std::string& userId,
        Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository& monthsResults,
        Data::DailyChallenges::Local::ILocalDcUsersMonthsRewardsRepository& monthsRewards,
        const Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator& monthResultAuthenticator,
        const Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator&
            userMonthRewardAuthenticator);

    std::optional<Data::DailyChallenges::Local::LocalDcMonthResult> month;
    std::optional<Data::DailyChallenges::Local::LocalDcUserMonthReward> reward;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
