#pragma once
// Sends the dirty day results whose token verifies.
#include <memory>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcDaysResultsRepository.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPushDcDaysResultsUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class PushDcDaysResultsUseCase final : public IPushDcDaysResultsUseCase {
public:
    PushDcDaysResultsUseCase(
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository>
            localDcDaysResultsRepository,
        std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
            remoteDcDaysResultsRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository>
        _localDcDaysResultsRepository;
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        _remoteDcDaysResultsRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> _dayResultAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
