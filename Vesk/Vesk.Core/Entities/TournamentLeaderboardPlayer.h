#pragma once
// A row of a season's leaderboard; Position counts from 1.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayer.h"
#include "Vesk/Vesk.Core/Properties/GamePropertyValue.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentLeaderboardPlayer {
public:
    TournamentLeaderboardPlayer() = default;
    TournamentLeaderboardPlayer(Entities::TournamentPlayer tournamentPlayer,
                                Properties::GamePropertyValue score, std::int32_t position);

    const Entities::TournamentPlayer& TournamentPlayer() const { return _tournamentPlayer; }
    const Properties::GamePropertyValue& Score() const { return _score; }
    std::int32_t Position() const { return _position; }

    // Compares the key only: the tournament player's key.
    bool operator==(const TournamentLeaderboardPlayer& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    Entities::TournamentPlayer _tournamentPlayer;
    Properties::GamePropertyValue _score;
    std::int32_t _position = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
