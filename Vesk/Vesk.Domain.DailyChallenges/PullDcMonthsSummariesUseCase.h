/*
 * Declares the pull of all months at once. The cloud read and row conversion come from the
 * DcMonthsPull base; this class adds the transaction that spans both local writes.
 */
#pragma once
// Copies every month document of the user, with its taken reward, into the database, in one
// transaction.
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalTransaction.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthsPull.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPullDcMonthsSummariesUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

// The base is inherited privately, so its stores and helpers stay out of the public interface.
class PullDcMonthsSummariesUseCase final : public IPullDcMonthsSummariesUseCase, private DcMonthsPull {
public:
    // Written out rather than inherited from the base, because the transaction is an extra
    // argument; a null one throws ArgumentNullException.
    PullDcMonthsSummariesUseCase(
        std::shared_ptr<Data::DailyChallenges::Local::ILocalTransaction> transaction,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository>
            localDcMonthsResultsRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUsersMonthsRewardsRepository>
            localDcUsersMonthsRewardsRepository,
        std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcMonthsSummariesRepository>
            remoteDcMonthsSummariesRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator>
            monthResultAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
            userMonthRewardAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    // Takes records already fetched and runs without suspending, so the references need to last
    // only for the call.
    void SaveRemoteData(const std::string& userId,
                        const std::vector<Data::DailyChallenges::Remote::RemoteDcMonthSummary>& records);

    // Not null once construction succeeds, so SaveRemoteData uses it without a test.
    std::shared_ptr<Data::DailyChallenges::Local::ILocalTransaction> _transaction;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
