#pragma once
// Seasons a pull refers to that the device may not know yet: a stub per season, kept in the
// order first met, the first stub of a season winning. They are written (unless stored)
// before the pulled rows, which reference them.
#include <set>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/TournamentSeason.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class SeasonStubs {
public:
    void CreateTournamentSeasonsStub(const std::string& seasonId, const std::string& tournamentId,
                                     Core::Entities::TournamentSeasonState state) {
        if (_ids.insert(seasonId).second)
            _stubs.emplace_back(seasonId, 0, tournamentId, state, 0, 0, 0, 0);
    }
    const std::vector<Core::Entities::TournamentSeason>& Stubs() const { return _stubs; }

private:
    std::set<std::string> _ids;
    std::vector<Core::Entities::TournamentSeason> _stubs;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
