#pragma once
#include "Vesk/Vesk.Core/Entities/TournamentPlayerProfile.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct CreateOrUpdateRemoteTournamentPlayerProfileArgs {
    Core::Entities::TournamentPlayerProfile TournamentPlayerProfile;
    Core::Entities::TournamentPlayerResult TournamentPlayerResult;
    // True on a first join: the cloud sets the player's "joined_at" and the result's
    // "created_at" to its time of the write.
    bool InvalidateJoinedAt = false;
    // Otherwise, when true, "joined_at" takes the player's join time: a join this device made
    // whose first write never reached the cloud.
    bool WriteJoinedAt = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
