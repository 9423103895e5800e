/*
 * Builds a list of reward maps and puts it into a draft with the ids, the place and the time of
 * receipt. The list is finished before the draft is touched, so a mapper that throws leaves the
 * draft as it was given.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/FillOutTournamentPlayerRewardDocumentDraftCommand.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/RewardsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersTournamentsSeasonsRewardsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::RewardType;
using Scheme = Core::Cloud::Scheme::UsersTournamentsSeasonsRewardsScheme;
using Core::Cloud::Scheme::RewardsScheme;

FillOutTournamentPlayerRewardDocumentDraftCommand::FillOutTournamentPlayerRewardDocumentDraftCommand(
    std::unique_ptr<RewardTypeMapper> rewardTypeMapper)
    : _rewardTypeMapper(std::move(rewardTypeMapper)) {
    // The command is the sole owner of its mapper, and this check lets Execute use it without
    // testing for null.
    if (!_rewardTypeMapper)
        throw Platform::ArgumentNullException("rewardTypeMapper");
}

std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutTournamentPlayerRewardDocumentDraftCommand::Execute(
    const FillOutTournamentPlayerRewardDocumentDraftCommandArgs& args) {
    auto draft = args.DocumentDraft;
    if (!draft)
        throw Platform::ArgumentNullException("DocumentDraft");
    Platform::Cloud::ListValue rewards;
    for (const auto& reward : args.RemoteRewards) {
        // Skipped before the mapper is called, because DocumentValueFromRewardTypeMapper throws
        // for Unknown and one such reward would stop the whole draft.
        if (reward.RewardType() == RewardType::Unknown)
            continue;
        Platform::Cloud::MapValue map;
        map.emplace(RewardsScheme::RewardType, _rewardTypeMapper->Map(reward.RewardType()));
        map.emplace(RewardsScheme::Amount, reward.Amount());
        // Presence is tested before the value is read, and an absent or empty id adds no key. A
        // Currency reward of 50 with a currency id and no catalog item id becomes a map of type,
        // amount and currency id.
        if (reward.CatalogItemId() && !reward.CatalogItemId()->empty())
            map.emplace(RewardsScheme::CatalogItemId, *reward.CatalogItemId());
        if (reward.CurrencyId() && !reward.CurrencyId()->empty())
            map.emplace(RewardsScheme::CurrencyId, *reward.CurrencyId());
        rewards.emplace_back(std::move(map));
    }
    draft->SetValue(Scheme::OwnerId, args.UserId);
    draft->SetValue(Scheme::TournamentId, args.TournamentId);
    draft->SetValue(Scheme::SeasonId, args.TournamentSeasonId);
    draft->SetValue(Scheme::GameId, args.GameId);
    draft->SetValue(Scheme::GamePropertyId, args.GamePropertyId);
    draft->SetValue(Scheme::Place, args.Place);
    draft->SetValue(Scheme::ReceivedAt, Core::Cloud::CloudTime::ServerTimestamp());
    // Set even when the list is empty, as when every reward was Unknown. Otherwise the maps keep
    // the order of RemoteRewards.
    draft->SetValue(Scheme::Rewards, std::move(rewards));
    return draft;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
