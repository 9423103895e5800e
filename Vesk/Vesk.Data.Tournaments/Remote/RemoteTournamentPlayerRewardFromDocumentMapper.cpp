/*
 * Reads a season reward document into one reward group. Each entry of the reward list is a map
 * turned into a plain reward, and the group then takes the document's ids, place and time of
 * receipt. Two kinds of trouble are kept apart: a malformed reward throws and no group is
 * answered, while a missing group id only marks the group dirty.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerRewardFromDocumentMapper.h"

#include <limits>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/RewardsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersTournamentsSeasonsRewardsScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Platform::Cloud::MapValue;
using Scheme = Core::Cloud::Scheme::UsersTournamentsSeasonsRewardsScheme;
using Core::Cloud::Scheme::RewardsScheme;

namespace {
// Answers a reference into the map, valid only while that map lives. The exception names the
// missing key.
const Platform::Cloud::Value& Required(const MapValue& map, const std::string& key) {
    auto found = map.find(key);
    if (found == map.end())
        throw Platform::KeyNotFoundException("The given key '" + key + "' was not present in the reward.");
    return found->second;
}

// Absent stays absent: an empty id would name no catalog item or currency when stored.
std::optional<std::string> OptionalText(const MapValue& map, const std::string& key) {
    auto found = map.find(key);
    if (found == map.end())
        return std::nullopt;
    // A key that is present with empty text still gives a value, not none.
    return found->second.AsString();
}

// An amount beyond 32 bits would become another amount, so the read fails instead.
std::int32_t Amount(const Platform::Cloud::Value& value) {
    // Compared as 64 bits before narrowing: 3000000000 is refused here, where a bare cast would
    // give -1294967296. Both limits themselves are accepted.
    auto amount = value.AsInt64();
    if (amount < std::numeric_limits<std::int32_t>::min() ||
        amount > std::numeric_limits<std::int32_t>::max())
        throw Platform::ArgumentOutOfRangeException("Reward amount " + std::to_string(amount) +
                                                    " is out of range!");
    return static_cast<std::int32_t>(amount);
}
}  // namespace

RemoteTournamentPlayerRewardFromDocumentMapper::RemoteTournamentPlayerRewardFromDocumentMapper(
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::RewardType>> rewardTypeMapper)
    : _rewardTypeMapper(std::move(rewardTypeMapper)) {
    if (!_rewardTypeMapper)
        throw Platform::ArgumentNullException("rewardTypeMapper");
}

RemotePlainTournamentPlayerRewards RemoteTournamentPlayerRewardFromDocumentMapper::Map(
    const std::shared_ptr<Core::Cloud::IDocument>& input) {
    if (!input)
        throw Platform::ArgumentNullException("document");
    const auto& document = *input;
    std::vector<Core::Entities::PlainReward> rewards;
    // Without a reward list the loop does not run, and the group is answered with no rewards.
    for (const auto& map : document.GetValue(Scheme::Rewards, std::vector<MapValue>{})) {
        // The type is read before the amount, so a map lacking both reports the type.
        auto type = _rewardTypeMapper->Map(Required(map, RewardsScheme::RewardType).AsString());
        auto amount = Amount(Required(map, RewardsScheme::Amount));
        rewards.emplace_back(type, OptionalText(map, RewardsScheme::CatalogItemId),
                             OptionalText(map, RewardsScheme::CurrencyId), amount);
    }
    Core::Entities::PlainTournamentPlayerRewards group(
        document.GetValue(Scheme::OwnerId, ""), document.GetValue(Scheme::TournamentId, ""),
        document.GetValue(Scheme::SeasonId, ""), document.GetValue(Scheme::GameId, ""),
        document.GetValue(Scheme::GamePropertyId, ""), document.GetValue(Scheme::Place, std::int32_t{0}),
        std::move(rewards), document.GetTimestamp(Scheme::ReceivedAt, std::int64_t{0}));
    // Only the five ids and the document's own flag count; place and time of receipt fall back to
    // 0 without marking the group. The ids are read before the group is moved out.
    bool isDirty = document.IsDirty() || group.UserId().empty() || group.TournamentId().empty() ||
                   group.TournamentSeasonId().empty() || group.GameId().empty() ||
                   group.GamePropertyId().empty();
    return RemotePlainTournamentPlayerRewards(std::move(group), isDirty);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
