#pragma once
// The configured tournaments (TOURNAMENTS with their schedule, last season, details and texts).
#include <optional>
#include <string>

#include "Vesk/Vesk.Core/Entities/Tournament.h"
#include "Vesk/Vesk.Core/Entities/TournamentInfo.h"

namespace Korvashane::Vesk::Data::Tournaments {

class ITournamentsRepository {
public:
    virtual ~ITournamentsRepository() = default;
    // The tournament, active only when it has a schedule that says so, with its season of the
    // highest index as its last season (none without seasons). None when it is not stored.
    virtual std::optional<Core::Entities::Tournament> GetTournament(const std::string& tournamentId) = 0;
    // The tournament's texts in the language (stored in lower case, as the import writes it)
    // with its details; none when either is missing.
    virtual std::optional<Core::Entities::TournamentInfo> GetTournamentInfo(const std::string& tournamentId,
                                                                            const std::string& language) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments
