#include "Vesk/Vesk.Domain.DailyChallenges/PushDcMonthsSummariesUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DcPush.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

using Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator;
using Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator;
using Data::DailyChallenges::Local::LocalDcMonthResult;
using Data::DailyChallenges::Local::LocalDcMonthSummary;
using Data::DailyChallenges::Remote::RemoteDcMonthSummary;

PushDcMonthsSummariesUseCase::PushDcMonthsSummariesUseCase(
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthsSummariesRepository>
        localDcMonthsSummariesRepository,
    std::shared_ptr<Data::DailyChallenges::Remote::IRemoteDcMonthsSummariesRepository>
        remoteDcMonthsSummariesRepository,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcMonthResultAuthenticator> monthResultAuthenticator,
    std::shared_ptr<Data::DailyChallenges::Local::ILocalDcUserMonthRewardAuthenticator>
        userMonthRewardAuthenticator)
    : _localDcMonthsSummariesRepository(std::move(localDcMonthsSummariesRepository)),
      _remoteDcMonthsSummariesRepository(std::move(remoteDcMonthsSummariesRepository)),
      _monthResultAuthenticator(std::move(monthResultAuthenticator)),
      _userMonthRewardAuthenticator(std::move(userMonthRewardAuthenticator)) {
    if (!_localDcMonthsSummariesRepository)
        throw Platform::ArgumentNullException("localDcMonthsSummariesRepository");
    if (!_remoteDcMonthsSummariesRepository)
        throw Platform::ArgumentNullException("remoteDcMonthsSummariesRepository");
    if (!_monthResultAuthenticator)
        throw Platform::ArgumentNullException("monthResultAuthenticator");
    if (!_userMonthRewardAuthenticator)
        throw Platform::ArgumentNullException("userMonthRewardAuthenticator");
}

namespace {
std::optional<RemoteDcMonthSummary> Collect(
    const LocalDcMonthSummary& month, const ILocalDcMonthResultAuthenticator& monthResultAuthenticator,
    const ILocalDcUserMonthRewardAuthenticator& userMonthRewardAuthenticator) {
    const auto& result = month.Result();
    const auto& reward = month.UserReward();
    bool resultValid = monthResultAuthenticator.IsAuthentic(result);
    bool rewardValid = !reward || userMonthRewardAuthenticator.IsAuthentic(*reward);
    bool rewardChanged = !reward || reward->IsDirty();
    if (!resultValid || !rewardValid || !(result.IsDirty() || rewardChanged))
        return std::nullopt;
    return RemoteDcMonthSummary(result.DcMonthResult(), reward.has_value(), false);
}
}  // namespace

Platform::Async::Task<std::int32_t> PushDcMonthsSummariesUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    auto local = _localDcMonthsSummariesRepository;
    auto remote = _remoteDcMonthsSummariesRepository;
    auto monthResultAuthenticator = _monthResultAuthenticator;
    auto userMonthRewardAuthenticator = _userMonthRewardAuthenticator;
    return RunDcPush<LocalDcMonthSummary, RemoteDcMonthSummary>({
        [=] { return local->GetLocalDcMonthsSummaries(userId); },
        [=](const LocalDcMonthSummary& month) {
            return Collect(month, *monthResultAuthenticator, *userMonthRewardAuthenticator);
        },
        [=] { local->SetLocalDcMonthSummariesDirty(userId, false); },
        [=](const std::vector<RemoteDcMonthSummary>& records) {
            return remote->AddOrUpdateRemoteDcMonthsSummaries(userId, records);
        },
        [=](const std::vector<LocalDcMonthSummary>& rows) {
            std::vector<LocalDcMonthResult> results;
            for (const auto& row : rows)
                results.push_back(row.Result());
            local->RestoreLocalDcMonthResultsDirty(results);
        },
        "Nothing to push: all DC summaries are clean!",
        "Push DC summaries error: {0}!",
    });
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
