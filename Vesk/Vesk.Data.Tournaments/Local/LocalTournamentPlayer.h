#pragma once
// A TOURNAMENTS_PLAYERS row with its player card (from USERS) and its dirty flag.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayer.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayer {
public:
    LocalTournamentPlayer() = default;
    LocalTournamentPlayer(Core::Entities::TournamentPlayer tournamentPlayer, bool isDirty);

    const Core::Entities::TournamentPlayer& TournamentPlayer() const { return _tournamentPlayer; }
    bool IsDirty() const { return _isDirty; }

    // Compares the player's key only (user, tournament, season); the flag takes no part.
    bool operator==(const LocalTournamentPlayer& other) const {
        return _tournamentPlayer == other._tournamentPlayer;
    }
    std::int32_t GetHashCode() const { return _tournamentPlayer.GetHashCode(); }
    std::string ToString() const;

private:
    Core::Entities::TournamentPlayer _tournamentPlayer;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
