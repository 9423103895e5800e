#pragma once
// Sends the dirty game saves whose token verifies, each into its day's document.
#include <memory>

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
        std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> gameSaveAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository> _localDcGamesSavesRepository;
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        _remoteDcDaysResultsRepository;
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> _gameSaveAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
