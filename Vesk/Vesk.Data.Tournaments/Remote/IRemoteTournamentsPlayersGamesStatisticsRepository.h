#pragma once
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class IRemoteTournamentsPlayersGamesStatisticsRepository {
public:
    virtual ~IRemoteTournamentsPlayersGamesStatisticsRepository() = default;
    // Merges the values into the player's season document. Throws when the draft cannot be
    // made; the write's failure faults the task.
    virtual Platform::Async::Task<> CreateOrUpdateRemoteTournamentPlayerGameStatistics(
        const CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs& args) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
