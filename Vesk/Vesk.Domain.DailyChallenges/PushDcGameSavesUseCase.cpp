#include "Vesk/Vesk.Domain.DailyChallenges/PushDcGameSavesUseCase.h"

#include <set>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcCloudDays.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcPush.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using Core::Entities::DcGameSave;
using Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator;
using Data::DailyChallenges::Local::ILocalDcDaysResultsRepository;
using Data::DailyChallenges::Local::LocalDcGameSave;
using Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository;

PushDcGameSavesUseCase::PushDcGameSavesUseCase(
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGamesSavesRepository> localDcGamesSavesRepository,
    std::shared_ptr<IRemoteDcDaysResultsRepository> remoteDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcGameSaveAuthenticator> gameSaveAuthenticator,
    std::shared_ptr<ILocalDcDaysResultsRepository> localDcDaysResultsRepository,
    std::shared_ptr<ILocalDcDayResultAuthenticator> dayResultAuthenticator)
    : _localDcGamesSavesRepository(std::move(localDcGamesSavesRepository)),
      _remoteDcDaysResultsRepository(std::move(remoteDcDaysResultsRepository)),
      _gameSaveAuthenticator(std::move(gameSaveAuthenticator)),
      _localDcDaysResultsRepository(std::move(localDcDaysResultsRepository)),
      _dayResultAuthenticator(std::move(dayResultAuthenticator)) {
    if (!_localDcGamesSavesRepository)
        throw Platform::ArgumentNullException("localDcGamesSavesRepository");
    if (!_remoteDcDaysResultsRepository)
        throw Platform::ArgumentNullException("remoteDcDaysResultsRepository");
    if (!_gameSaveAuthenticator)
        throw Platform::ArgumentNullException("gameSaveAuthenticator");
    if (!_localDcDaysResultsRepository)
        throw Platform::ArgumentNullException("localDcDaysResultsRepository");
    if (!_dayResultAuthenticator)
        throw Platform::ArgumentNullException("dayResultAuthenticator");
}

namespace {
// The saves of days this device holds completed always go; for the others the cloud is read
// first, and the save of a day the cloud holds completed is left out.
Platform::Async::Task<std::vector<std::optional<DcGameSave>>> LeaveOutSavesOfDaysCompletedInCloud(
    std::shared_ptr<ILocalDcDaysResultsRepository> days,
    std::shared_ptr<ILocalDcDayResultAuthenticator> authenticator,
    std::shared_ptr<IRemoteDcDaysResultsRepository> remote, std::string userId,
    std::vector<DcGameSave> saves) {
    std::set<std::int64_t> notCompletedHere;
    for (const auto& save : saves) {
        auto day = days->GetLocalDcDayResult(userId, save.DayTimestamp());
        if (!day || !authenticator->IsAuthentic(*day) || day->DcDayResult().Progress() != 100)
            notCompletedHere.insert(save.DayTimestamp());
    }
    auto completedInCloud = co_await DcCloudDays::CompletedAmong(remote, userId, notCompletedHere);
    std::vector<std::optional<DcGameSave>> kept;
    for (auto& save : saves) {
        if (notCompletedHere.contains(save.DayTimestamp()) && completedInCloud.contains(save.DayTimestamp()))
            kept.emplace_back();
        else
            kept.emplace_back(std::move(save));
    }
    co_return kept;
}
}  // namespace

Platform::Async::Task<std::int32_t> PushDcGameSavesUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    auto local = _localDcGamesSavesRepository;
    auto remote = _remoteDcDaysResultsRepository;
    auto authenticator = _gameSaveAuthenticator;
    auto days = _localDcDaysResultsRepository;
    auto dayAuthenticator = _dayResultAuthenticator;
    return RunDcPush<LocalDcGameSave, DcGameSave>({
        [=] { return local->GetDirtyLocalDcGamesSaves(userId); },
        [authenticator](const LocalDcGameSave& row) -> std::optional<DcGameSave> {
            if (!row.IsDirty() || !authenticator->IsAuthentic(row))
                return std::nullopt;
            return row.DcGameSave();
        },
        [=] { local->SetLocalDcGameSavesDirty(userId, false); },
        [=](std::vector<DcGameSave> saves) {
            return LeaveOutSavesOfDaysCompletedInCloud(days, dayAuthenticator, remote, userId,
                                                       std::move(saves));
        },
        [=](const std::vector<DcGameSave>& records) {
            return remote->AddOrUpdateRemoteDcGamesSaves(userId, records);
        },
        [=](const std::vector<LocalDcGameSave>& rows) { local->RestoreLocalDcGamesSavesDirty(rows); },
        "Noting to push: all DC games saves are clean!",
        "Push DC games saves error: {0}!",
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
