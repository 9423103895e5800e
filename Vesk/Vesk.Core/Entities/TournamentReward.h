#pragma once
// The reward a leaderboard gives to a range of places.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/Reward.h"
#include "Vesk/Vesk.Core/Entities/RewardPlaceRange.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentReward {
public:
    TournamentReward() = default;
    TournamentReward(std::string tournamentId, std::string gameId, std::string gamePropertyId,
                     Entities::RewardPlaceRange placeRange, Entities::Reward reward);

    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& GameId() const { return _gameId; }
    const std::string& GamePropertyId() const { return _gamePropertyId; }
    const Entities::RewardPlaceRange& PlaceRange() const { return _placeRange; }
    const Entities::Reward& Reward() const { return _reward; }

    bool operator==(const TournamentReward& other) const = default;
    std::string ToString() const;

private:
    std::string _tournamentId;
    std::string _gameId;
    std::string _gamePropertyId;
    Entities::RewardPlaceRange _placeRange;
    Entities::Reward _reward;
};

}  // namespace Korvashane::Vesk::Core::Entities
