#pragma once
// A season's player with the player's statistics in that season.
#include <optional>
#include <string>

#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerProfile.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class ILocalTournamentsPlayersProfilesRepository {
public:
    virtual ~ILocalTournamentsPlayersProfilesRepository() = default;
    // None when the player row (joined with its user row) is absent.
    virtual std::optional<LocalTournamentPlayerProfile> GetLocalTournamentPlayerProfile(
        const std::string& tournamentId, const std::string& seasonId, const std::string& userId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
