#pragma once
#include <string>

namespace Korvashane::Vesk::Domain::Tournaments {

// InvalidateJoinedAt lets the cloud set the join time (and the result's creation time) anew.
struct CreateRemoteTournamentPlayerProfileUseCaseArgs {
    std::string UserId;
    std::string TournamentId;
    std::string SeasonId;
    bool InvalidateJoinedAt = false;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
