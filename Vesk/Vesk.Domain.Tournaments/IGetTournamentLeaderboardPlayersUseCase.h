#pragma once
// The ranked players of one leaderboard of one season, as one user sees it.
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Core/Entities/TournamentLeaderboardPlayer.h"
#include "Vesk/Vesk.Domain.Tournaments/GetTournamentLeaderboardPlayersUseCaseArgs.h"

namespace Korvashane::Vesk::Domain::Tournaments {

class IGetTournamentLeaderboardPlayersUseCase
    : public Core::ICommand<Platform::Async::Task<std::vector<Core::Entities::TournamentLeaderboardPlayer>>,
                            GetTournamentLeaderboardPlayersUseCaseArgs> {};

}  // namespace Korvashane::Vesk::Domain::Tournaments
