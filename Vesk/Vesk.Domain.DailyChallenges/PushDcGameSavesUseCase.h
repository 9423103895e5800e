#pragma once
// Sends the dirty game saves whose token verifies, each into its day's document. The save of
// a day this device holds below 100 is left out where the cloud holds that day completed: the
// completed day's own save stays with it.
#include <memory>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDaysResultsRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGameSaveAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcGamesSavesRepository.h"
#include "Vesk/Vesk.Data.DailyChallenges/Remote/IRemoteDcDaysResultsRepository.h"
#include "Vesk/Vesk.Domain.DailyChallenges/IPushDcGameSavesUseCase.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

class PushDcGameSavesUseCase final : public IPushDcGameSavesUseCase {
public:
    PushDcGameSavesUseCase(
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository>
            localDcGamesSavesRepository,
        std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
            remoteDcDaysResultsRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> gameSaveAuthenticator,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository>
            localDcDaysResultsRepository,
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository> _localDcGamesSavesRepository;
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        _remoteDcDaysResultsRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> _gameSaveAuthenticator;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository>
        _localDcDaysResultsRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> _dayResultAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
