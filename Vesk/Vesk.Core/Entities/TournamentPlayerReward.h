#pragma once
// A reward given for a place in a season's leaderboard.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/Reward.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerRewardGroupId.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerRewardKey.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentPlayerReward : public TournamentPlayerRewardKey {
public:
    TournamentPlayerReward() = default;
    TournamentPlayerReward(std::string userId, std::string tournamentId, std::string tournamentSeasonId,
                           std::string gameId, std::string gamePropertyId, std::int32_t place,
                           Entities::Reward reward, std::int64_t receivedAt);

    const Entities::Reward& Reward() const { return _reward; }
    std::int64_t ReceivedAt() const { return _receivedAt; }
    // The first six fields: the rewards given together share it.
    Entities::TournamentPlayerRewardGroupId GetGroupId() const;

    bool operator==(const TournamentPlayerReward& other) const = default;
    std::string ToString() const;

private:
    Entities::Reward _reward;
    std::int64_t _receivedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
