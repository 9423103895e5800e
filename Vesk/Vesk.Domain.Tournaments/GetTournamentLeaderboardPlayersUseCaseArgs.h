#pragma once
#include "Vesk/Vesk.Core/Entities/DataSource.h"
#include "Vesk/Vesk.Core/Entities/GameProperty.h"
#include "Vesk/Vesk.Data.Tournaments/TournamentLeaderboardSettings.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// DataSource Remote refreshes from the cloud first; any other value reads the database only.
struct GetTournamentLeaderboardPlayersUseCaseArgs {
    Data::Tournaments::TournamentLeaderboardSettings TournamentLeaderboardSettings;
    Core::Entities::GameProperty LeaderboardGameProperty;
    Core::Entities::DataSource DataSource{};
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
