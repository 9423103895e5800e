#pragma once
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerReward.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// EncryptWithToken false stores empty tokens: such rows never pass the token check and are
// never pushed.
struct SaveTournamentPlayerRewardsUseCaseArgs {
    std::vector<Core::Entities::TournamentPlayerReward> TournamentPlayerRewards;
    bool EncryptWithToken = false;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
