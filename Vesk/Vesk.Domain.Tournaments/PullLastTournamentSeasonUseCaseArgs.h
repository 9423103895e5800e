/*
 * Names the one tournament whose newest season is to be pulled.
 */
#pragma once
#include <string>

namespace Korvashane::Vesk::Domain::Tournaments {

struct PullLastTournamentSeasonUseCaseArgs {
    std::string TournamentId;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
