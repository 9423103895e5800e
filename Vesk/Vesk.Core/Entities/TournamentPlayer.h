#pragma once
// A player's entry into a tournament season.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/Player.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentPlayer {
public:
    TournamentPlayer() = default;
    TournamentPlayer(Entities::Player player, std::int64_t joinedAt, std::string tournamentId,
                     std::string tournamentSeasonId);

    const Entities::Player& Player() const { return _player; }
    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& TournamentSeasonId() const { return _tournamentSeasonId; }
    std::int64_t JoinedAt() const { return _joinedAt; }

    // Compares the key only: Player.UserId, TournamentId, TournamentSeasonId.
    bool operator==(const TournamentPlayer& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    Entities::Player _player;
    std::string _tournamentId;
    std::string _tournamentSeasonId;
    std::int64_t _joinedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
