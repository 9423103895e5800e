/*
 * Carries a list of player results together with a flag that stays false unless the caller sets
 * it.
 */
#pragma once
#include <vector>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct CreateOrUpdateRemoteTournamentPlayerResultsArgs {
    std::vector<Core::Entities::TournamentPlayerResult> Results;
    bool InvalidateCreatedAt = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
