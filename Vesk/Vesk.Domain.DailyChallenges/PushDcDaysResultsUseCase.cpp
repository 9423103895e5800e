#include "Vesk/Vesk.Domain.DailyChallenges/PushDcDaysResultsUseCase.h"

#include <fmt/format.h>

#include <set>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcCloudDays.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthKeys.h"
#include "Vesk/Vesk.Domain/DirtyRowsPush.h"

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
// since: the cloud is read first, and such a day is left out (the pull brings the cloud's).
// The cloud's month counts the completed days it was sent with; one whose day arrives later (its
// first write failed, or another device sent the month meanwhile without it) counts the day only
// when the month goes again, merged with the cloud's days: the months of the completed days
// written are marked for the months push.
Platform::Async::Task<> WriteAndMarkMonths(
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository> remote,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository> months, std::string userId,
    std::vector<DcDayResult> records) {
    std::set<std::int64_t> belowCompleted;
    for (const auto& record : records)
        if (record.Progress() != 100)
            belowCompleted.insert(record.DayTimestamp());
    auto completed = co_await DcCloudDays::CompletedAmong(remote, userId, belowCompleted);
    std::vector<DcDayResult> written;
    for (auto& record : records)
        if (record.Progress() == 100 || !completed.contains(record.DayTimestamp()))
            written.push_back(std::move(record));
    if (written.empty())
        co_return;
    co_await remote->AddOrUpdateRemoteDcDaysResults(userId, written);
    std::set<std::int64_t> monthsOfCompleted;
    for (const auto& record : written)
        if (record.Progress() == 100)
            monthsOfCompleted.insert(DcMonthKeys::KeyOf(DcMonthKeys::MonthOf(record.DayTimestamp())));
    for (auto month : monthsOfCompleted)
        months->MarkLocalDcMonthResultDirty(userId, month);
}
}  // namespace

Platform::Async::Task<std::int32_t> PushDcDaysResultsUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    auto local = _localDcDaysResultsRepository;
    auto remote = _remoteDcDaysResultsRepository;
    auto authenticator = _dayResultAuthenticator;
    auto months = _localDcMonthsResultsRepository;
    return RunDirtyRowsPushAnswering<LocalDcDayResult, DcDayResult>({
        [=] { return local->GetDirtyLocalDcDaysResults(userId); },
        [authenticator](const LocalDcDayResult& row) -> std::optional<DcDayResult> {
            if (!row.IsDirty() || !authenticator->IsAuthentic(row))
                return std::nullopt;
            return row.DcDayResult();
        },
        [=](std::vector<DcDayResult> records) {
            return WriteAndMarkMonths(remote, months, userId, std::move(records));
        },
        [=](const std::vector<LocalDcDayResult>& rows) { local->ClearLocalDcDaysResultsDirty(rows); },
        "Nothing to push: all DC days results are clean!",
        [](std::exception_ptr failure) {
            Core::VLog::LogPublicWarning(
                fmt::format("Push DC days results error: {0}", Platform::DescribeException(failure)));
        },
        [authenticator](const LocalDcDayResult& row) { return row.IsDirty() && !authenticator->IsAuthentic(row); },
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
