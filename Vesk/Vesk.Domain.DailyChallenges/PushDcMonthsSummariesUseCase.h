#pragma once
// Sends the months this device changed (its month result or reward row dirty) whose tokens
// verify. Another device may have completed days of the month that this one has not seen, so
// each month is merged with the server's days of it and its document, read and written in one
// cloud transaction. The completed days sent are never fewer than the server counts, and a
// reward taken stays taken.
#include <memory>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsSummariesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUserMonthRewardAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcDaysResultsRepository.h"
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
            userMonthRewardAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository>
            localDcDaysResultsRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
            remoteDcDaysResultsRepository);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsSummariesRepository>
        _localDcMonthsSummariesRepository;
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcMonthsSummariesRepository>
        _remoteDcMonthsSummariesRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> _monthResultAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
        _userMonthRewardAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository>
        _localDcDaysResultsRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> _dayResultAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        _remoteDcDaysResultsRepository;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
