#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

// An empty season id or an absent or empty state list does not narrow the read.
struct GetRemoteTournamentPlayerResultsArgs {
    std::string UserId;
    std::string SeasonId;
    std::optional<std::vector<Core::Entities::TournamentPlayerResultState>> States;

    bool HasSeasonId() const { return !SeasonId.empty(); }
    bool HasStates() const { return States && !States->empty(); }
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
