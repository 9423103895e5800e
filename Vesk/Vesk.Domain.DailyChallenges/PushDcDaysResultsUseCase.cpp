#include "Vesk/Vesk.Domain.DailyChallenges/PushDcDaysResultsUseCase.h"

#include <set>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcCloudDays.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthKeys.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcPush.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using Core::Entities::DcDayResult;
using Data::DailyChallenges::Local::LocalDcDayResult;
using Data::DailyChallenges::Local::LocalDcMonthResult;

PushDcDaysResultsUseCase::PushDcDaysResultsUseCase(
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository> localDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        remoteDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository> localDcMonthsResultsRepository)
    : _localDcDaysResultsRepository(std::move(localDcDaysResultsRepository)),
      _remoteDcDaysResultsRepository(std::move(remoteDcDaysResultsRepository)),
      _dayResultAuthenticator(std::move(dayResultAuthenticator)),
      _localDcMonthsResultsRepository(std::move(localDcMonthsResultsRepository)) {
    if (!_localDcDaysResultsRepository)
        throw Platform::ArgumentNullException("localDcDaysResultsRepository");
    if (!_remoteDcDaysResultsRepository)
        throw Platform::ArgumentNullException("remoteDcDaysResultsRepository");
    if (!_dayResultAuthenticator)
        throw Platform::ArgumentNullException("dayResultAuthenticator");
    if (!_localDcMonthsResultsRepository)
        throw Platform::ArgumentNullException("localDcMonthsResultsRepository");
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

// The cloud's month counts the completed days it was sent with; one whose day arrives later (its
// first write failed, or another device sent the month meanwhile without it) counts the day only
// when the month goes again, merged with the cloud's days.
Platform::Async::Task<> WriteAndMarkMonths(
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository> remote,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository> months, std::string userId,
    std::vector<DcDayResult> records) {
    co_await remote->AddOrUpdateRemoteDcDaysResults(userId, records);
    std::set<std::int64_t> monthsOfCompleted;
    for (const auto& record : records)
        if (record.Progress() == 100)
            monthsOfCompleted.insert(DcMonthKeys::KeyOf(DcMonthKeys::MonthOf(record.DayTimestamp())));
    for (auto month : monthsOfCompleted) {
        auto stored = months->GetLocalDcMonthResult(userId, month);
        if (stored && !stored->IsDirty())
            months->AddOrUpdateDcMonthResult({LocalDcMonthResult(stored->DcMonthResult(), stored->Token(), true)});
    }
}
}  // namespace

Platform::Async::Task<std::int32_t> PushDcDaysResultsUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    auto local = _localDcDaysResultsRepository;
    auto remote = _remoteDcDaysResultsRepository;
    auto authenticator = _dayResultAuthenticator;
    auto months = _localDcMonthsResultsRepository;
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
        [=](const std::vector<DcDayResult>& records) { return WriteAndMarkMonths(remote, months, userId, records); },
        [=](const std::vector<LocalDcDayResult>& rows) { local->RestoreLocalDcDaysResultsDirty(rows); },
        "Nothing to push: all DC days results are clean!",
        "Push DC days results error: {0}",
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
