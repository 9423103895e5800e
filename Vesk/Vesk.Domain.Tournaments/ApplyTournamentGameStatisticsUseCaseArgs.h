#pragma once
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Properties/GamePropertyValue.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// The statistics of one finished game: one change per game property.
struct ApplyTournamentGameStatisticsUseCaseArgs {
    std::string UserId;
    std::string TournamentId;
    std::string TournamentSeasonId;
    std::string GameId;
    std::vector<Core::Properties::GamePropertyValue> GameStatistics;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
