#include "Vesk/Vesk.Domain.DailyChallenges/PushDcGameSavesUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcPush.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using Core::Entities::DcGameSave;
using Data::DailyChallenges::Local::LocalDcGameSave;

PushDcGameSavesUseCase::PushDcGameSavesUseCase(
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository> localDcGamesSavesRepository,
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        remoteDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> gameSaveAuthenticator)
    : _localDcGamesSavesRepository(std::move(localDcGamesSavesRepository)),
      _remoteDcDaysResultsRepository(std::move(remoteDcDaysResultsRepository)),
      _gameSaveAuthenticator(std::move(gameSaveAuthenticator)) {
    if (!_localDcGamesSavesRepository)
        throw Platform::ArgumentNullException("localDcGamesSavesRepository");
    if (!_remoteDcDaysResultsRepository)
        throw Platform::ArgumentNullException("remoteDcDaysResultsRepository");
    if (!_gameSaveAuthenticator)
        throw Platform::ArgumentNullException("gameSaveAuthenticator");
}

Platform::Async::Task<std::int32_t> PushDcGameSavesUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    auto local = _localDcGamesSavesRepository;
    auto remote = _remoteDcDaysResultsRepository;
    auto authenticator = _gameSaveAuthenticator;
    return RunDcPush<LocalDcGameSave, DcGameSave>({
        [=] { return local->GetDirtyLocalDcGamesSaves(userId); },
        [authenticator](const LocalDcGameSave& row) -> std::optional<DcGameSave> {
            if (!row.IsDirty() || !authenticator->IsAuthentic(row))
                return std::nullopt;
            return row.DcGameSave();
        },
        [=] { local->SetLocalDcGameSavesDirty(userId, false); },
        [=](const std::vector<DcGameSave>& records) {
            return remote->AddOrUpdateRemoteDcGamesSaves(userId, records);
        },
        [=](const std::vector<LocalDcGameSave>& rows) { local->RestoreLocalDcGamesSavesDirty(rows); },
        "Noting to push: all DC games saves are clean!",
        "Push DC games saves error: {0}!",
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
