#include "Vesk/Vesk.Domain.DailyChallenges/PushDcDaysResultsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcPush.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using Core::Entities::DcDayResult;
using Data::DailyChallenges::Local::LocalDcDayResult;

PushDcDaysResultsUseCase::PushDcDaysResultsUseCase(
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository> localDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        remoteDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator)
    : _localDcDaysResultsRepository(std::move(localDcDaysResultsRepository)),
      _remoteDcDaysResultsRepository(std::move(remoteDcDaysResultsRepository)),
      _dayResultAuthenticator(std::move(dayResultAuthenticator)) {
    if (!_localDcDaysResultsRepository)
        throw Platform::ArgumentNullException("localDcDaysResultsRepository");
    if (!_remoteDcDaysResultsRepository)
        throw Platform::ArgumentNullException("remoteDcDaysResultsRepository");
    if (!_dayResultAuthenticator)
        throw Platform::ArgumentNullException("dayResultAuthenticator");
}

Platform::Async::Task<std::int32_t> PushDcDaysResultsUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    auto local = _localDcDaysResultsRepository;
    auto remote = _remoteDcDaysResultsRepository;
    auto authenticator = _dayResultAuthenticator;
    return RunDcPush<LocalDcDayResult, DcDayResult>({
        [=] { return local->GetDirtyLocalDcDaysResults(userId); },
        [authenticator](const LocalDcDayResult& row) -> std::optional<DcDayResult> {
            if (!row.IsDirty() || !authenticator->IsAuthentic(row))
                return std::nullopt;
            return row.DcDayResult();
        },
        [=] { local->SetLocalDcDayResultDirty(userId, false); },
        [=](const std::vector<DcDayResult>& records) {
            return remote->AddOrUpdateRemoteDcDaysResults(userId, records);
        },
        [=](const std::vector<LocalDcDayResult>& rows) { local->RestoreLocalDcDaysResultsDirty(rows); },
        "Nothing to push: all DC days results are clean!",
        "Push DC days results error: {0}",
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
