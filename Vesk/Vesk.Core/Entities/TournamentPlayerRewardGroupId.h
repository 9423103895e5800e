#pragma once
// Groups the rewards given together for one place of one leaderboard.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerRewardKey.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentPlayerRewardGroupId : public TournamentPlayerRewardKey {
public:
    TournamentPlayerRewardGroupId() = default;
    TournamentPlayerRewardGroupId(std::string userId, std::string tournamentId,
                                  std::string tournamentSeasonId, std::string gameId,
                                  std::string gamePropertyId, std::int32_t place);

    // Compares the key only: all six fields.
    bool operator==(const TournamentPlayerRewardGroupId& other) const;
    std::int32_t GetHashCode() const;
};

}  // namespace Korvashane::Vesk::Core::Entities
