#pragma once
#include <string>

namespace Korvashane::Vesk::Domain::Tournaments {

// EncryptWithToken gives the stored statistics rows tokens: only the device's own player.
struct PullTournamentPlayerProfileUseCaseArgs {
    std::string UserId;
    std::string TournamentId;
    std::string SeasonId;
    bool EncryptWithToken = false;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
