#pragma once
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class IRemoteTournamentsPlayersGamesStatisticsRepository {
public:
    virtual ~IRemoteTournamentsPlayersGamesStatisticsRepository() = default;
    // Merges the values into the player's season document in one cloud transaction: read from
    // the server, merged with what the entry holds (see SeasonEntryMerge.h), written, and run
    // again when the entry changed meanwhile. Answers the values the entry holds once written.
    // An entry without the join takes the given player's; without one, the task faults and
    // nothing is written. Every failure faults the task.
    virtual Platform::Async::Task<std::vector<Core::Entities::UserGameStatisticsItem>>
    CreateOrUpdateRemoteTournamentPlayerGameStatistics(
        const CreateOrUpdateRemoteTournamentPlayerGameStatisticsArgs& args) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
