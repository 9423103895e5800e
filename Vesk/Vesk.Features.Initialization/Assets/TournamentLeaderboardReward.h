/*
 * Holds one reward of a leaderboard: its kind, the id of the item or currency, the range of places
 * and the amount. The stored amount and the one callers see can differ, because the getter raises
 * low values.
 */
#pragma once
// What the places from start to end of a leaderboard win.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Vesk/Vesk.Features.Initialization/Assets/RewardTypeId.h"

namespace Korvashane::Vesk::Features::Initialization {

class TournamentLeaderboardReward {
public:
    TournamentLeaderboardReward() = default;
    TournamentLeaderboardReward(RewardTypeId rewardTypeId, std::string rewardCatalogItemId, std::string rewardCurrencyId, std::int32_t startPlace, std::int32_t endPlace, std::int32_t amount);

    // Tells callers which of the two ids below applies to this reward.
    RewardTypeId GetRewardTypeId() const { return _rewardTypeId; }
    const std::string& GetRewardCatalogItemId() const { return _rewardCatalogItemId; }
    const std::string& GetRewardCurrencyId() const { return _rewardCurrencyId; }
    std::int32_t GetStartPlace() const { return _startPlace; }
    std::int32_t GetEndPlace() const { return _endPlace; }
    // Every reward gives at least one.
    std::int32_t GetAmount() const { return _amount < 1 ? 1 : _amount; }

    friend void to_json(nlohmann::ordered_json& json, const TournamentLeaderboardReward& value);
    friend void from_json(const nlohmann::ordered_json& json, TournamentLeaderboardReward& value);

private:
    // The zero value is CatalogItem, so a default-built reward is of that kind.
    RewardTypeId _rewardTypeId{};
    std::string _rewardCatalogItemId;
    std::string _rewardCurrencyId;
    std::int32_t _startPlace{};
    std::int32_t _endPlace{};
    // Kept exactly as given: with 0 or -3 stored here, GetAmount returns 1, and with 5 it returns
    // 5.
    std::int32_t _amount{};
};

}  // namespace Korvashane::Vesk::Features::Initialization
