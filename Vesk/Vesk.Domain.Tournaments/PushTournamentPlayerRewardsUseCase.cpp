#include "Vesk/Vesk.Domain.Tournaments/PushTournamentPlayerRewardsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPushSteps.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::PlainReward;
using Core::Entities::PlainTournamentPlayerRewards;
using Core::Entities::RewardType;
using Data::Tournaments::Local::LocalTournamentPlayerReward;

PushTournamentPlayerRewardsUseCase::PushTournamentPlayerRewardsUseCase(
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> localRewards,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersRewardsRepository> remoteRewards,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator>
        rewardAuthenticator)
    : _localRewards(std::move(localRewards)),
      _remoteRewards(std::move(remoteRewards)),
      _rewardAuthenticator(std::move(rewardAuthenticator)) {
    if (!_localRewards)
        throw Platform::ArgumentNullException("localRewards");
    if (!_remoteRewards)
        throw Platform::ArgumentNullException("remoteRewards");
    if (!_rewardAuthenticator)
        throw Platform::ArgumentNullException("rewardAuthenticator");
}

namespace {
// The token check cannot read a reward of unknown type, and the cloud has no text for it.
bool IsSendable(const LocalTournamentPlayerReward& row,
                const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator& authenticator) {
    if (row.TournamentPlayerReward().Reward().RewardType() == RewardType::Unknown) {
        Core::VLog::LogWarning(row.ToString() + " is not supported!");
        return false;
    }
    if (!authenticator.IsAuthentic(row)) {
        Core::VLog::LogWarning(row.ToString() + " is not authentic!");
        return false;
    }
    return true;
}

// A reward to send, with its group and the received time of the group's first row read.
struct GroupedReward {
    Core::Entities::TournamentPlayerRewardGroupId Group;
    std::int64_t ReceivedAt = 0;
    PlainReward Reward;
};

// The rewards grouped in the order their groups first appear, each group's rewards in list order.
std::vector<PlainTournamentPlayerRewards> Groups(std::vector<GroupedReward> rewards) {
    std::vector<PlainTournamentPlayerRewards> groups;
    while (!rewards.empty()) {
        const auto key = rewards.front().Group;
        const auto receivedAt = rewards.front().ReceivedAt;
        std::vector<PlainReward> list;
        std::vector<GroupedReward> rest;
        for (auto& reward : rewards) {
            if (reward.Group == key)
                list.push_back(std::move(reward.Reward));
            else
                rest.push_back(std::move(reward));
        }
        rewards = std::move(rest);
        groups.emplace_back(key.UserId(), key.TournamentId(), key.TournamentSeasonId(), key.GameId(),
                            key.GamePropertyId(), key.Place(), std::move(list), receivedAt);
    }
    return groups;
}

std::int64_t FirstReceivedAt(const std::vector<LocalTournamentPlayerReward>& rows,
                             const Core::Entities::TournamentPlayerRewardGroupId& group) {
    for (const auto& row : rows) {
        if (row.GetGroupId() == group)
            return row.TournamentPlayerReward().ReceivedAt();
    }
    return 0;
}
}  // namespace

// The read answers every row of the seasons holding a dirty one, so a season's clean groups
// are sent again too. Once the write is acknowledged every row read that still holds its token
// is clean, those left out included (they are not sent until they change).
Platform::Async::Task<bool> PushTournamentPlayerRewardsUseCase::Execute(
    const PushTournamentPlayerRewardsUseCaseArgs& args) {
    auto local = _localRewards;
    auto remote = _remoteRewards;
    auto authenticator = _rewardAuthenticator;
    auto userId = args.UserId;
    bool invalidateReceivedAt = args.InvalidateReceivedAt;
    auto read = std::make_shared<std::vector<LocalTournamentPlayerReward>>();
    return AnswerOf(
        RunDirtyRowsPush<LocalTournamentPlayerReward, GroupedReward>({
            [=] {
                *read = local->GetAllSeasonsLocalTournamentPlayerRewards(userId, true);
                return *read;
            },
            [=](const LocalTournamentPlayerReward& row) -> std::optional<GroupedReward> {
                if (!IsSendable(row, *authenticator))
                    return std::nullopt;
                auto group = row.GetGroupId();
                auto receivedAt = FirstReceivedAt(*read, group);
                return GroupedReward{std::move(group), receivedAt, PlainReward(row.TournamentPlayerReward().Reward())};
            },
            [=](std::vector<GroupedReward> rewards) {
                return remote->CreateOrUpdateRemoteTournamentPlayerRewards(
                    {Groups(std::move(rewards)), invalidateReceivedAt});
            },
            [=](const std::vector<LocalTournamentPlayerReward>& sent) { local->ClearDirty(sent); },
            {},
            [](const std::exception_ptr& failure) { Core::VLog::LogPublicWarning(failure); },
            [](const LocalTournamentPlayerReward& row) { return row.IsDirty(); },
        }),
        false);
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
