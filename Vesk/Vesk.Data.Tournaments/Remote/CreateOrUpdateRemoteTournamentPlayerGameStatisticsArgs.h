#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/GameProperty.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayer.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

struct CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs {
    std::string UserId;
    std::string SeasonId;
    // Not written: the season player document already names its tournament.
    std::string TournamentId;
    std::vector<Core::Entities::UserGameStatisticsItem> GameStatistics;
    // The game properties: each value is merged with the entry's by its property's update method.
    std::vector<Core::Entities::GameProperty> GameProperties;
    // The player as this device holds the join: written with the statistics when the entry
    // lacks the join. Without it such an entry is not written.
    std::optional<Core::Entities::TournamentPlayer> Player;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
