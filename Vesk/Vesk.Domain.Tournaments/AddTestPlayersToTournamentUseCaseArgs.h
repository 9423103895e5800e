/*
 * Names a tournament, one of its seasons and an amount that stays zero unless set.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Domain::Tournaments {

struct AddTestPlayersToTournamentUseCaseArgs {
    std::string TournamentId;
    std::string TournamentSeasonId;
    std::int32_t Amount = 0;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
