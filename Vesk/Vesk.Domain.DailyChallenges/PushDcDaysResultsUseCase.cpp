#include "Vesk/Vesk.Domain.DailyChallenges/PushDcDaysResultsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcCloudDays.h"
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

namespace {
// A device that was offline may hold a lower progress of a day another device has completed
// since: the cloud is read first, and such a day is left out.
Platform::Async::Task<std::vector<std::optional<DcDayResult>>> LeaveOutCompletedInCloud(
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository> remote, std::string userId,
    std::vector<DcDayResult> records) {
    std::set<std::int64_t> belowCompleted;
    for (const auto& record : records)
        if (record.Progress() != 100)
            belowCompleted.insert(record.DayTimestamp());
    auto completed = co_await DcCloudDays::CompletedAmong(remote, userId, belowCompleted);
    std::vector<std::optional<DcDayResult>> kept;
    for (auto& record : records) {
        if (record.Progress() != 100 && completed.contains(record.DayTimestamp()))
            kept.emplace_back();
        else
            kept.emplace_back(std::move(record));
    }
    co_return kept;
}
}  // namespace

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
        [=](std::vector<DcDayResult> records) {
            return LeaveOutCompletedInCloud(remote, userId, std::move(records));
        },
        [=](const std::vector<DcDayResult>& records) {
            return remote->AddOrUpdateRemoteDcDaysResults(userId, records);
        },
        [=](const std::vector<LocalDcDayResult>& rows) { local->RestoreLocalDcDaysResultsDirty(rows); },
        "Nothing to push: all DC days results are clean!",
        "Push DC days results error: {0}",
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
