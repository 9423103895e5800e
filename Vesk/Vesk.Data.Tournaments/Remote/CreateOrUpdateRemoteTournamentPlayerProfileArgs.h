#pragma once
#include <optional>
#include <vector>

#include "Vesk/Vesk.Core/Entities/GameProperty.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerProfile.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct CreateOrUpdateRemoteTournamentPlayerProfileArgs {
    Core::Entities::TournamentPlayerProfile TournamentPlayerProfile;
    // Absent for a season this device only pulled (it holds no result): the entry goes alone
    // and the result document is left as the cloud holds it.
    std::optional<Core::Entities::TournamentPlayerResult> TournamentPlayerResult;
    // True on a first join: the cloud sets the player's "joined_at" and the result's
    // "created_at" to its time of the write. An entry that already holds the join keeps it;
    // one that lacks it otherwise takes the player's join time.
    bool InvalidateJoinedAt = false;
    // The game properties: each value is merged with the entry's by its property's update method.
    std::vector<Core::Entities::GameProperty> GameProperties;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
