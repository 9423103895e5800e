/*
 * Builds a tournament leaderboard and converts it to and from JSON, including its nested list of
 * rewards. The sort order travels as an enum field and each reward is handled by the converter of
 * its own type.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentLeaderboard.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

TournamentLeaderboard::TournamentLeaderboard(std::string gameId, std::string gamePropertyId, TournamentLeaderboardSortingOrderId sortingOrderId, std::int32_t size, std::vector<TournamentLeaderboardReward> rewards)
    : _gameId(std::move(gameId)), _gamePropertyId(std::move(gamePropertyId)), _sortingOrderId(sortingOrderId), _size(size), _rewards(std::move(rewards)) {}

void to_json(nlohmann::ordered_json& json, const TournamentLeaderboard& value) {
    json = nlohmann::ordered_json::object();
    json["_gameId"] = value._gameId;
    json["_gamePropertyId"] = value._gamePropertyId;
    // Under nlohmann's default enum handling this is stored as the underlying number, so Desc is
    // written as 1.
    json["_sortingOrderId"] = value._sortingOrderId;
    json["_size"] = value._size;
    json["_rewards"] = value._rewards;
}

// Reads the same five keys that to_json writes, so adding or renaming a field means changing both
// functions together.
void from_json(const nlohmann::ordered_json& json, TournamentLeaderboard& value) {
    value._gameId = AssetJson::ReadText(json, "_gameId");
    value._gamePropertyId = AssetJson::ReadText(json, "_gamePropertyId");
    // The enum type is named explicitly because the helper cannot deduce it from the key.
    value._sortingOrderId = AssetJson::ReadEnum<TournamentLeaderboardSortingOrderId>(json, "_sortingOrderId");
    value._size = AssetJson::ReadInt32(json, "_size");
    value._rewards = AssetJson::ReadList<TournamentLeaderboardReward>(json, "_rewards");
}

}  // namespace Korvashane::Vesk::Features::Initialization
