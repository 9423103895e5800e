/*
 * Serves as the base of the month pulls: a derived class fetches records from the remote store and
 * passes them one by one to RowsOf. What comes back are local rows, which the derived class can
 * write through the two local repositories. The rules for replacing a row sit behind RowsOf, so
 * both pulls follow the same ones.
 */
#pragma once
// What the two month pulls share: the month results and rewards stores, the remote months
// store, their authenticators, and turning a cloud record into the local rows it may replace.
#include <memory>
#include <string>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUsersMonthsRewardsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcMonthsSummariesRepository.h"
#include "Vesk/Vesk.Domain.DailyChallenges/RemoteDcMonthRows.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class DcMonthsPull {
public:
    DcMonthsPull(std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository>
                     localDcMonthsResultsRepository,
                 std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUsersMonthsRewardsRepository>
                     localDcUsersMonthsRewardsRepository,
                 std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcMonthsSummariesRepository>
                     remoteDcMonthsSummariesRepository,
                 std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator>
                     monthResultAuthenticator,
                 std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
                     userMonthRewardAuthenticator);

protected:
    // Pass the id of the user being pulled for, not the one named in the record, since the two can
    // differ and a document of another owner must not be copied.
    RemoteDcMonthRows RowsOf(const Data::DailyChallenges::Remote::RemoteDcMonthSummary& record,
                             const std::string& userId) {
        // The stores and authenticators go in as references, which is valid because the
        // constructor refused null pointers. The remote store is not needed, as the record has
        // already been fetched.
        return RemoteDcMonthRows::Of(record, userId, *_localDcMonthsResultsRepository,
                                     *_localDcUsersMonthsRewardsRepository, *_monthResultAuthenticator,
                                     *_userMonthRewardAuthenticator);
    }

    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository>
        _localDcMonthsResultsRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUsersMonthsRewardsRepository>
        _localDcUsersMonthsRewardsRepository;
    // Not used in this class itself; it is here for the derived pulls.
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcMonthsSummariesRepository>
        _remoteDcMonthsSummariesRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> _monthResultAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
        _userMonthRewardAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
