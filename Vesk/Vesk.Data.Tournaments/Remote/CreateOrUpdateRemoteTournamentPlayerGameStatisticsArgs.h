#pragma once
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs {
    std::string UserId;
    std::string SeasonId;
    // Not written: the season player document already names its tournament.
    std::string TournamentId;
    std::vector<Core::Entities::UserGameStatisticsItem> GameStatistics;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
