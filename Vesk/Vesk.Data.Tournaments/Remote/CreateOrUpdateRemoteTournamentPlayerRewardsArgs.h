#pragma once
#include <vector>

#include "Vesk/Vesk.Core/Entities/PlainTournamentPlayerRewards.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct CreateOrUpdateRemoteTournamentPlayerRewardsArgs {
    std::vector<Core::Entities::PlainTournamentPlayerRewards> ListOfPlainTournamentPlayerRewards;
    // Carried only: every reward document is replaced whole, so "received_at" always takes
    // the server time of the write.
    bool InvalidateReceivedAt = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
