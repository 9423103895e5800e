/*
 * Names the one tournament whose schedule is to be pulled.
 */
#pragma once
#include <string>

namespace Korvashane::Vesk::Domain::Tournaments {

struct PullTournamentScheduleUseCaseArgs {
    std::string TournamentId;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
