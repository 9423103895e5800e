#pragma once
// A tournament player with the player's game statistics.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/TournamentPlayer.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentPlayerProfile {
public:
    TournamentPlayerProfile() = default;
    TournamentPlayerProfile(Entities::TournamentPlayer tournamentPlayer,
                            std::vector<Entities::UserGameStatisticsItem> userGameStatistics);

    const Entities::TournamentPlayer& TournamentPlayer() const { return _tournamentPlayer; }
    const std::vector<Entities::UserGameStatisticsItem>& UserGameStatistics() const {
        return _userGameStatistics;
    }

    // Compares the key only: the tournament player's key.
    bool operator==(const TournamentPlayerProfile& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    Entities::TournamentPlayer _tournamentPlayer;
    std::vector<Entities::UserGameStatisticsItem> _userGameStatistics;
};

}  // namespace Korvashane::Vesk::Core::Entities
