/*
 * Stores the five collaborators of the month pulls and refuses to build without any one of them.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthsPull.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

// Pointers are taken by value and moved into the members, so ownership is shared with the caller
// only where the caller keeps a copy of its own.
DcMonthsPull::DcMonthsPull(
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository>
        localDcMonthsResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUsersMonthsRewardsRepository>
        localDcUsersMonthsRewardsRepository,
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcMonthsSummariesRepository>
        remoteDcMonthsSummariesRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> monthResultAuthenticator,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
        userMonthRewardAuthenticator)
    : _localDcMonthsResultsRepository(std::move(localDcMonthsResultsRepository)),
      _localDcUsersMonthsRewardsRepository(std::move(localDcUsersMonthsRewardsRepository)),
      _remoteDcMonthsSummariesRepository(std::move(remoteDcMonthsSummariesRepository)),
      _monthResultAuthenticator(std::move(monthResultAuthenticator)),
      _userMonthRewardAuthenticator(std::move(userMonthRewardAuthenticator)) {
    // From here on only the members are meaningful, because the parameters were emptied by the
    // moves above. The exception names the parameter, so a wiring mistake can be traced to the
    // argument that was missing.
    if (!_localDcMonthsResultsRepository)
        throw Platform::ArgumentNullException("localDcMonthsResultsRepository");
    if (!_localDcUsersMonthsRewardsRepository)
        throw Platform::ArgumentNullException("localDcUsersMonthsRewardsRepository");
    if (!_remoteDcMonthsSummariesRepository)
        throw Platform::ArgumentNullException("remoteDcMonthsSummariesRepository");
    if (!_monthResultAuthenticator)
        throw Platform::ArgumentNullException("monthResultAuthenticator");
    // After this last check all five pointers are set, and RowsOf relies on that when it
    // dereferences four of them.
    if (!_userMonthRewardAuthenticator)
        throw Platform::ArgumentNullException("userMonthRewardAuthenticator");
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
