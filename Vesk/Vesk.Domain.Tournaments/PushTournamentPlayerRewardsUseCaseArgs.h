/*
 * Carries the user whose rewards are pushed and a flag, off by default, that the push hands to the
 * remote write unchanged.
 */
#pragma once
#include <string>

namespace Korvashane::Vesk::Domain::Tournaments {

struct PushTournamentPlayerRewardsUseCaseArgs {
    std::string UserId;
    bool InvalidateReceivedAt = false;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
