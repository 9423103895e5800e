/*
 * Names the one season to be pulled, by its id.
 */
#pragma once
#include <string>

namespace Korvashane::Vesk::Domain::Tournaments {

struct PullTournamentSeasonUseCaseArgs {
    std::string SeasonId;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
