/*
 * Declares the push of day results as a class that holds shared handles to its local and remote
 * stores and authenticators, with Execute as the single entry point for the user named in the
 * arguments. Its effect reaches beyond the cloud: the month rows it marks locally are input for
 * the months push, so that push has to run after this one to pick them up.
 */
#pragma once
// Sends the dirty day results whose token verifies, and marks the month of each completed day
// it wrote for the months push that follows (making the month from the days where the device
// holds none).
#include <memory>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthsResultsRepository.h"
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
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository>
            localDcMonthsResultsRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> monthResultAuthenticator);

    // The arguments arrive by reference while the result is a task that may finish later, so
    // anything needed after a suspension has to be copied out of them first.
    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository>
        _localDcDaysResultsRepository;
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        _remoteDcDaysResultsRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> _dayResultAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository>
        _localDcMonthsResultsRepository;
    // The months push sends a month only if its token verifies, so a month row marked or made here
    // needs a token that verifies too.
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> _monthResultAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
