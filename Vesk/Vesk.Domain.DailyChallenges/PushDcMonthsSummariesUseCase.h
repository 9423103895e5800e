#pragma once
// Sends the months whose tokens verify and that changed; a month without a reward row counts as changed, so
// it goes with every push.
#include <memory>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsSummariesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUserMonthRewardAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcMonthsSummariesRepository.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPushDcMonthsSummariesUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class PushDcMonthsSummariesUseCase final : public IPushDcMonthsSummariesUseCase {
public:
    PushDcMonthsSummariesUseCase(
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsSummariesRepository>
            localDcMonthsSummariesRepository,
        std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcMonthsSummariesRepository>
            remoteDcMonthsSummariesRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator>
            monthResultAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
            userMonthRewardAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsSummariesRepository>
        _localDcMonthsSummariesRepository;
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcMonthsSummariesRepository>
        _remoteDcMonthsSummariesRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> _monthResultAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
        _userMonthRewardAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
