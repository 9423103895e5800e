#include "Vesk/Vesk.Domain.Tournaments/PushTournamentPlayerRewardsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPush.h"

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

// The rows grouped in the order their groups first appear, each group's rows in list order.
std::vector<PlainTournamentPlayerRewards> Groups(
    std::vector<LocalTournamentPlayerReward> rows,
    const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator& authenticator) {
    std::vector<PlainTournamentPlayerRewards> groups;
    while (!rows.empty()) {
        auto key = rows.front().GetGroupId();
        auto receivedAt = rows.front().TournamentPlayerReward().ReceivedAt();
        std::vector<PlainReward> rewards;
        std::vector<LocalTournamentPlayerReward> rest;
        for (auto& row : rows) {
            if (!(row.GetGroupId() == key))
                rest.push_back(std::move(row));
            else if (IsSendable(row, authenticator))
                rewards.emplace_back(row.TournamentPlayerReward().Reward());
        }
        rows = std::move(rest);
        if (!rewards.empty())
            groups.emplace_back(key.UserId(), key.TournamentId(), key.TournamentSeasonId(), key.GameId(),
                                key.GamePropertyId(), key.Place(), std::move(rewards), receivedAt);
    }
    return groups;
}
}  // namespace

// The read answers every row of the seasons holding a dirty one, so a season's clean groups
// are sent again too; a failed write flags dirty again only the rows that were dirty.
Platform::Async::Task<bool> PushTournamentPlayerRewardsUseCase::Execute(
    const PushTournamentPlayerRewardsUseCaseArgs& args) {
    auto local = _localRewards;
    auto remote = _remoteRewards;
    auto authenticator = _rewardAuthenticator;
    auto userId = args.UserId;
    bool invalidateReceivedAt = args.InvalidateReceivedAt;
    return RunTournamentPush<LocalTournamentPlayerReward, PlainTournamentPlayerRewards>({
        [=] { return local->GetAllSeasonsLocalTournamentPlayerRewards(userId, true); },
        [=](const std::vector<LocalTournamentPlayerReward>& rows) { return Groups(rows, *authenticator); },
        false,
        [=] { local->SetDirty(userId, false); },
        [=](std::vector<PlainTournamentPlayerRewards> groups) {
            return remote->CreateOrUpdateRemoteTournamentPlayerRewards(
                {std::move(groups), invalidateReceivedAt});
        },
        [=](const std::vector<LocalTournamentPlayerReward>& cleared) { local->RestoreDirty(cleared); },
    });
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
