/*
 * Names the one player's season whose statistics are pushed, by user, tournament and season id.
 */
#pragma once
#include <string>

namespace Korvashane::Vesk::Domain::Tournaments {

struct PushTournamentSeasonStatisticsUseCaseArgs {
    std::string UserId;
    std::string TournamentId;
    std::string TournamentSeasonId;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
