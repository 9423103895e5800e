/*
 * Describes one leaderboard of a tournament: the game and game property it ranks, the direction of
 * sorting, its size and the rewards for its places. It is a plain value owned by
 * TournamentConfiguration and owns its reward list in turn.
 */
#pragma once
// A tournament's leaderboard over one game statistic. Not the entity of the same name.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Vesk/Vesk.Features.Initialization/Assets/TournamentLeaderboardReward.h"
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentLeaderboardSortingOrderId.h"

namespace Korvashane::Vesk::Features::Initialization {

class TournamentLeaderboard {
public:
    TournamentLeaderboard() = default;
    TournamentLeaderboard(std::string gameId, std::string gamePropertyId, TournamentLeaderboardSortingOrderId sortingOrderId, std::int32_t size, std::vector<TournamentLeaderboardReward> rewards);

    const std::string& GetGameId() const { return _gameId; }
    const std::string& GetGamePropertyId() const { return _gamePropertyId; }
    TournamentLeaderboardSortingOrderId GetSortingOrderId() const { return _sortingOrderId; }
    // Returns the configured number as it is; it is not derived from the reward list, so the two
    // can differ.
    std::int32_t GetSize() const { return _size; }
    const std::vector<TournamentLeaderboardReward>& GetRewards() const { return _rewards; }

    friend void to_json(nlohmann::ordered_json& json, const TournamentLeaderboard& value);
    friend void from_json(const nlohmann::ordered_json& json, TournamentLeaderboard& value);

private:
    std::string _gameId;
    std::string _gamePropertyId;
    // A default-built leaderboard starts at the zero value, which is Asc.
    TournamentLeaderboardSortingOrderId _sortingOrderId{};
    std::int32_t _size{};
    // Each entry covers its own range of places, so one leaderboard can hold several rewards.
    std::vector<TournamentLeaderboardReward> _rewards;
};

}  // namespace Korvashane::Vesk::Features::Initialization
