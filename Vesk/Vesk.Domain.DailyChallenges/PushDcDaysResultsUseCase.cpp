#include "Vesk/Vesk.Domain.DailyChallenges/PushDcDaysResultsUseCase.h"

#include <fmt/format.h>

#include <set>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthKeys.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthRebuild.h"
#include "Vesk/Vesk.Domain/DirtyRowsPush.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using Core::Entities::DcDayResult;
using Data::DailyChallenges::Local::LocalDcDayResult;

PushDcDaysResultsUseCase::PushDcDaysResultsUseCase(
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDaysResultsRepository> localDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository>
        remoteDcDaysResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator> dayResultAuthenticator,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsResultsRepository> localDcMonthsResultsRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> monthResultAuthenticator)
    : _localDcDaysResultsRepository(std::move(localDcDaysResultsRepository)),
      _remoteDcDaysResultsRepository(std::move(remoteDcDaysResultsRepository)),
      _dayResultAuthenticator(std::move(dayResultAuthenticator)),
      _localDcMonthsResultsRepository(std::move(localDcMonthsResultsRepository)),
      _monthResultAuthenticator(std::move(monthResultAuthenticator)) {
    if (!_localDcDaysResultsRepository)
        throw Platform::ArgumentNullException("localDcDaysResultsRepository");
    if (!_remoteDcDaysResultsRepository)
        throw Platform::ArgumentNullException("remoteDcDaysResultsRepository");
    if (!_dayResultAuthenticator)
        throw Platform::ArgumentNullException("dayResultAuthenticator");
    if (!_localDcMonthsResultsRepository)
        throw Platform::ArgumentNullException("localDcMonthsResultsRepository");
    if (!_monthResultAuthenticator)
        throw Platform::ArgumentNullException("monthResultAuthenticator");
}

namespace {
using Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository;

// One attempt of the read-merge-write: a day the server holds at 100 is final, so a lower
// progress is left out (the pull brings the cloud's day); below 100 this device's latest
// progress goes. `written` ends as what the last attempt wrote.
Platform::Async::Task<> MergeDays(Core::Cloud::ICloudTransaction& transaction,
                                  std::shared_ptr<IRemoteDcDaysResultsRepository> remote, std::string userId,
                                  std::vector<DcDayResult> records, std::shared_ptr<std::vector<DcDayResult>> written) {
    std::set<std::int64_t> completedInCloud;
    for (const auto& record : records) {
        if (record.Progress() == 100)
            continue;
        // Whatever the document's other fields, its progress alone decides.
        auto cloud = co_await remote->GetRemoteDcDayResult(transaction, userId, record.DayTimestamp());
        if (cloud && cloud->DcDayResult().Progress() == 100)
            completedInCloud.insert(record.DayTimestamp());
    }
    written->clear();
    for (const auto& record : records)
        if (!completedInCloud.contains(record.DayTimestamp()))
            written->push_back(record);
    if (!written->empty())
        remote->AddOrUpdateRemoteDcDaysResults(transaction, userId, *written);
}

// The cloud's month counts the completed days it was sent with; one whose day arrives later (its
// first write failed, or another device sent the month meanwhile without it) counts the day only
// when the month goes again, merged with the cloud's days: the months of the completed days
// written are marked for the months push. A device may hold days of a month without its month
// (it pulled only the days, then its rows moved to a new account): the month is made from them.
Platform::Async::Task<> WriteAndMarkMonths(std::shared_ptr<IRemoteDcDaysResultsRepository> remote,
                                           DcMonthRebuildStores months, std::string userId,
                                           std::vector<DcDayResult> records) {
    auto written = std::make_shared<std::vector<DcDayResult>>();
    std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body =
        [=](Core::Cloud::ICloudTransaction& transaction) {
            return MergeDays(transaction, remote, userId, records, written);
        };
    co_await remote->RunTransaction(std::move(body));
    std::set<std::int64_t> monthsOfCompleted;
    for (const auto& record : *written)
        if (record.Progress() == 100)
            monthsOfCompleted.insert(DcMonthKeys::KeyOf(DcMonthKeys::MonthOf(record.DayTimestamp())));
    for (auto month : monthsOfCompleted) {
        auto stored = months.months->GetLocalDcMonthResult(userId, month);
        if (stored && months.monthAuthenticator->IsAuthentic(*stored))
            months.months->MarkLocalDcMonthResultDirty(userId, month);
        else
            RebuildLocalDcMonthResult(months, userId, month);
    }
}
}  // namespace

Platform::Async::Task<std::int32_t> PushDcDaysResultsUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    auto local = _localDcDaysResultsRepository;
    auto remote = _remoteDcDaysResultsRepository;
    auto authenticator = _dayResultAuthenticator;
    DcMonthRebuildStores months{local, authenticator, _localDcMonthsResultsRepository, _monthResultAuthenticator};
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
