/*
 * Carries the user whose results are pushed; the flag is off unless set.
 */
#pragma once
#include <string>

namespace Korvashane::Vesk::Domain::Tournaments {

struct PushTournamentPlayerResultsUseCaseArgs {
    std::string UserId;
    bool InvalidateCreatedAt = false;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
