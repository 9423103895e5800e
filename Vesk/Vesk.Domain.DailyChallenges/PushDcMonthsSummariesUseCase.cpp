/*
 * Pushes one user's changed months by way of the generic dirty-rows push, to which Execute hands
 * its callbacks. Collect turns each local month into a candidate or drops it, and
 * MergeWithCloudAndWrite takes the candidates into one cloud transaction. There MergeMonths
 * rebuilds each month from its days rather than trusting the local count, using the candidate's
 * own figures as a floor and for the fields the days cannot give. The stores and authenticators
 * needed in that step travel together in MonthsMerge, copied by value, so they outlive any
 * suspension.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/PushDcMonthsSummariesUseCase.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthKeys.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcMonthTally.h"
#include "Vesk/Vesk.Domain/DirtyRowsPush.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using Data::DailyChallenges::Local::ILocalDcDayResultAuthenticator;
using Data::DailyChallenges::Local::ILocalDcDaysResultsRepository;
using Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator;
using Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator;
using Data::DailyChallenges::Local::LocalDcMonthSummary;
using Data::DailyChallenges::Remote::IRemoteDcDaysResultsRepository;
using Data::DailyChallenges::Remote::IRemoteDcMonthsSummariesRepository;
using Data::DailyChallenges::Remote::RemoteDcMonthSummary;

PushDcMonthsSummariesUseCase::PushDcMonthsSummariesUseCase(
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsSummariesRepository>
        localDcMonthsSummariesRepository,
    std::shared_ptr<IRemoteDcMonthsSummariesRepository> remoteDcMonthsSummariesRepository,
    std::shared_ptr<ILocalDcMonthResultAuthenticator> monthResultAuthenticator,
    std::shared_ptr<ILocalDcUserMonthRewardAuthenticator> userMonthRewardAuthenticator,
    std::shared_ptr<ILocalDcDaysResultsRepository> localDcDaysResultsRepository,
    std::shared_ptr<ILocalDcDayResultAuthenticator> dayResultAuthenticator,
    std::shared_ptr<IRemoteDcDaysResultsRepository> remoteDcDaysResultsRepository)
    : _localDcMonthsSummariesRepository(std::move(localDcMonthsSummariesRepository)),
      _remoteDcMonthsSummariesRepository(std::move(remoteDcMonthsSummariesRepository)),
      _monthResultAuthenticator(std::move(monthResultAuthenticator)),
      _userMonthRewardAuthenticator(std::move(userMonthRewardAuthenticator)),
      _localDcDaysResultsRepository(std::move(localDcDaysResultsRepository)),
      _dayResultAuthenticator(std::move(dayResultAuthenticator)),
      _remoteDcDaysResultsRepository(std::move(remoteDcDaysResultsRepository)) {
    // The members are checked because the moved-from parameters no longer hold anything.
    if (!_localDcMonthsSummariesRepository)
        throw Platform::ArgumentNullException("localDcMonthsSummariesRepository");
    if (!_remoteDcMonthsSummariesRepository)
        throw Platform::ArgumentNullException("remoteDcMonthsSummariesRepository");
    if (!_monthResultAuthenticator)
        throw Platform::ArgumentNullException("monthResultAuthenticator");
    if (!_userMonthRewardAuthenticator)
        throw Platform::ArgumentNullException("userMonthRewardAuthenticator");
    if (!_localDcDaysResultsRepository)
        throw Platform::ArgumentNullException("localDcDaysResultsRepository");
    if (!_dayResultAuthenticator)
        throw Platform::ArgumentNullException("dayResultAuthenticator");
    if (!_remoteDcDaysResultsRepository)
        throw Platform::ArgumentNullException("remoteDcDaysResultsRepository");
}

namespace {
// Gives the month to send, or nothing when it must stay. Both tokens have to verify, even that of
// a half that did not change, because the two halves leave as one summary. One changed half is
// enough: a clean result with a dirty reward goes, while a dirty result beside a reward whose
// token fails does not.
std::optional<RemoteDcMonthSummary> Collect(
    const LocalDcMonthSummary& month, const ILocalDcMonthResultAuthenticator& monthResultAuthenticator,
    const ILocalDcUserMonthRewardAuthenticator& userMonthRewardAuthenticator) {
    const auto& result = month.Result();
    const auto& reward = month.UserReward();
    bool resultValid = monthResultAuthenticator.IsAuthentic(result);
    // A month without a reward row has nothing to verify, so it passes.
    bool rewardValid = !reward || userMonthRewardAuthenticator.IsAuthentic(*reward);
    bool rewardChanged = reward && reward->IsDirty();
    if (!resultValid || !rewardValid || !(result.IsDirty() || rewardChanged))
        return std::nullopt;
    // The mere presence of a reward row means the reward was taken; its contents are not sent.
    return RemoteDcMonthSummary(result.DcMonthResult(), reward.has_value(), false);
}

struct MonthsMerge {
    std::shared_ptr<ILocalDcDaysResultsRepository> localDays;
    std::shared_ptr<ILocalDcDayResultAuthenticator> dayAuthenticator;
    std::shared_ptr<IRemoteDcDaysResultsRepository> remoteDays;
    std::shared_ptr<IRemoteDcMonthsSummariesRepository> remoteMonths;
};

// One attempt of the read-merge-write of the months: each as the server and this device know it
// together, read in the transaction (never from the cache): the days of both (the server's
// added first, this device's verified rows after), at least as many completed days as the month
// counts here or in its document on the server, and its reward taken if either side says so.
Platform::Async::Task<> MergeMonths(Core::Cloud::ICloudTransaction& transaction, MonthsMerge merge,
                                    std::string userId, std::vector<RemoteDcMonthSummary> months) {
    std::vector<RemoteDcMonthSummary> merged;
    for (const auto& month : months) {
        const auto& local = month.DcMonthResult();
        auto start = local.MonthTimestamp();
        // The end key belongs to the next month and is meant to be excluded. For March it is
        // April's key: a cloud day stamped exactly with it comes back with the range and has to be
        // dropped below, or it would count in March.
        auto end = DcMonthKeys::NextMonthKey(start);
        // Both cloud reads go through the transaction object, so the merge rests on what this
        // attempt saw.
        auto cloudMonth = co_await merge.remoteMonths->GetRemoteDcMonthSummary(transaction, userId, start);
        auto cloudDays = co_await merge.remoteDays->GetRemoteDcDaysResults(transaction, userId, start, end);

        DcMonthTally tally;
        for (const auto& record : cloudDays) {
            const auto& day = record.DcDayResult();
            // The range includes its end; a document without this owner is not the player's.
            if (record.IsDirty() || day.UserId() != userId || day.DayTimestamp() >= end)
                continue;
            tally.Add(day.DayTimestamp(), day.Progress());
        }
        // Read after the server's answer, so a save made meanwhile counts too.
        for (const auto& row : merge.localDays->GetLocalDcDaysResults(userId, start, end))
            if (merge.dayAuthenticator->IsAuthentic(row))
                tally.Add(row.DcDayResult().DayTimestamp(), row.DcDayResult().Progress());

        // The floor covers completed days that neither set of day records shows. Example: the
        // month counts 12 here and 15 in its cloud document, so 15 is handed to the tally as the
        // least number of completed days, even if fewer completed days were added above.
        auto leastCompleted = local.DaysCompleted();
        auto rewardTaken = month.IsRewardTaken();
        // With no cloud document, or one under another user id, the floor and the reward flag stay
        // as this device has them.
        if (cloudMonth && cloudMonth->DcMonthResult().UserId() == userId) {
            leastCompleted = std::max(leastCompleted, cloudMonth->DcMonthResult().DaysCompleted());
            // The flag can only turn from false to true here, so a device that has not seen the
            // reward cannot undo it.
            rewardTaken = rewardTaken || cloudMonth->IsRewardTaken();
        }
        // The day counts come from the tally, while the month's total and its created and updated
        // times are taken from the local row, not from the cloud document.
        merged.emplace_back(
            RemoteDcMonthSummary(tally.Result(userId, start, local.DaysTotal(), leastCompleted,
                                              local.CreatedAt(), local.UpdatedAt()),
                                 rewardTaken, false));
    }
    // A single write after the loop keeps the reads of all months ahead of it, and the months
    // succeed or fail together.
    merge.remoteMonths->AddOrUpdateRemoteDcMonthsSummaries(transaction, userId, merged);
}

Platform::Async::Task<> MergeWithCloudAndWrite(MonthsMerge merge, std::string userId,
                                               std::vector<RemoteDcMonthSummary> months) {
    // The transaction is opened through the months repository, and the days repository joins it by
    // being given the same transaction object. The captures are copied into MergeMonths on each
    // call, so a repeated attempt begins with the original candidates and not with merged ones.
    std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body =
        [=](Core::Cloud::ICloudTransaction& transaction) { return MergeMonths(transaction, merge, userId, months); };
    co_await merge.remoteMonths->RunTransaction(std::move(body));
}
}  // namespace

Platform::Async::Task<std::int32_t> PushDcMonthsSummariesUseCase::Execute(const UserIdArgument& args) {
    // Nothing below captures this: the lambdas own copies of the user id and the shared pointers,
    // which stay valid while the task runs.
    auto userId = args.UserId();
    auto local = _localDcMonthsSummariesRepository;
    auto remote = _remoteDcMonthsSummariesRepository;
    auto monthResultAuthenticator = _monthResultAuthenticator;
    auto userMonthRewardAuthenticator = _userMonthRewardAuthenticator;
    MonthsMerge merge{_localDcDaysResultsRepository, _dayResultAuthenticator, _remoteDcDaysResultsRepository,
                      remote};
    return RunDirtyRowsPushAnswering<LocalDcMonthSummary, RemoteDcMonthSummary>({
        [=] { return local->GetLocalDcMonthsSummaries(userId); },
        [=](const LocalDcMonthSummary& month) {
            // The rows read are not assumed to be dirty, so Collect also does the filtering of
            // unchanged months.
            return Collect(month, *monthResultAuthenticator, *userMonthRewardAuthenticator);
        },
        [=](std::vector<RemoteDcMonthSummary> months) {
            return MergeWithCloudAndWrite(merge, userId, std::move(months));
        },
        [=](const std::vector<LocalDcMonthSummary>& rows) { local->ClearLocalDcMonthSummariesDirty(rows); },
        "Nothing to push: all DC summaries are clean!",
        [](std::exception_ptr failure) {
            Core::VLog::LogPublicWarning(
                fmt::format("Push DC summaries error: {0}!", Platform::DescribeException(failure)));
        },
        [=](const LocalDcMonthSummary& month) {
            const auto& reward = month.UserReward();
            // True when a changed half fails its token, which is a reason for Collect to refuse
            // the month. The reward is looked at only if its row exists.
            return (month.Result().IsDirty() && !monthResultAuthenticator->IsAuthentic(month.Result())) ||
                   (reward && reward->IsDirty() && !userMonthRewardAuthenticator->IsAuthentic(*reward));
        },
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
