#pragma once
// A reward given for a place in a season's leaderboard.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/Reward.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerRewardGroupId.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentPlayerReward {
public:
    TournamentPlayerReward() = default;
    TournamentPlayerReward(std::string userId, std::string tournamentId, std::string tournamentSeasonId,
                           std::string gameId, std::string gamePropertyId, std::int32_t place,
                           Entities::Reward reward, std::int64_t receivedAt);

    const std::string& UserId() const { return _userId; }
    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& TournamentSeasonId() const { return _tournamentSeasonId; }
    const std::string& GameId() const { return _gameId; }
    const std::string& GamePropertyId() const { return _gamePropertyId; }
    std::int32_t Place() const { return _place; }
    const Entities::Reward& Reward() const { return _reward; }
    std::int64_t ReceivedAt() const { return _receivedAt; }
    // The first six fields: the rewards given together share it.
    Entities::TournamentPlayerRewardGroupId GetGroupId() const;

    bool operator==(const TournamentPlayerReward& other) const = default;
    std::string ToString() const;

private:
    std::string _userId;
    std::string _tournamentId;
    std::string _tournamentSeasonId;
    std::string _gameId;
    std::string _gamePropertyId;
    std::int32_t _place = 0;
    Entities::Reward _reward;
    std::int64_t _receivedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
