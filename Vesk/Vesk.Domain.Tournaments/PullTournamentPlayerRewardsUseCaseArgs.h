#pragma once
#include <string>

namespace Korvashane::Vesk::Domain::Tournaments {

// EncryptWithToken false stores empty tokens: such rows never pass the token check and are
// never pushed.
struct PullTournamentPlayerRewardsUseCaseArgs {
    std::string UserId;
    bool EncryptWithToken = false;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
