/*
 * Builds a leaderboard reward and converts it to and from JSON. Both functions treat all six
 * fields alike, whichever kind of reward is stored, so the JSON has one shape for catalog items
 * and currencies.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentLeaderboardReward.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

TournamentLeaderboardReward::TournamentLeaderboardReward(RewardTypeId rewardTypeId, std::string rewardCatalogItemId, std::string rewardCurrencyId, std::int32_t startPlace, std::int32_t endPlace, std::int32_t amount)
    : _rewardTypeId(rewardTypeId), _rewardCatalogItemId(std::move(rewardCatalogItemId)), _rewardCurrencyId(std::move(rewardCurrencyId)), _startPlace(startPlace), _endPlace(endPlace), _amount(amount) {}

void to_json(nlohmann::ordered_json& json, const TournamentLeaderboardReward& value) {
    json = nlohmann::ordered_json::object();
    json["_rewardTypeId"] = value._rewardTypeId;
    // Both ids are written for each kind of reward, so the id that the kind does not use still has
    // its key, possibly with an empty text.
    json["_rewardCatalogItemId"] = value._rewardCatalogItemId;
    json["_rewardCurrencyId"] = value._rewardCurrencyId;
    json["_startPlace"] = value._startPlace;
    json["_endPlace"] = value._endPlace;
    // Writes the stored field, not the result of GetAmount, so a stored 0 stays 0 in the JSON.
    json["_amount"] = value._amount;
}

void from_json(const nlohmann::ordered_json& json, TournamentLeaderboardReward& value) {
    value._rewardTypeId = AssetJson::ReadEnum<RewardTypeId>(json, "_rewardTypeId");
    // Both ids are read without looking at the reward type, so a currency reward also needs the
    // catalog item key.
    value._rewardCatalogItemId = AssetJson::ReadText(json, "_rewardCatalogItemId");
    value._rewardCurrencyId = AssetJson::ReadText(json, "_rewardCurrencyId");
    value._startPlace = AssetJson::ReadInt32(json, "_startPlace");
    value._endPlace = AssetJson::ReadInt32(json, "_endPlace");
    value._amount = AssetJson::ReadInt32(json, "_amount");
}

}  // namespace Korvashane::Vesk::Features::Initialization
