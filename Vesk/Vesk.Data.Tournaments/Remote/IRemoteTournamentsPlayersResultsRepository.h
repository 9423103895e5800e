#pragma once
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/CreateOrUpdateRemoteTournamentPlayerResultsArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/GetRemoteTournamentPlayerResultsArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemoteTournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class IRemoteTournamentsPlayersResultsRepository {
public:
    virtual ~IRemoteTournamentsPlayersResultsRepository() = default;
    // The user's result documents, narrowed by season and by state when those are given. A
    // document naming another user or season than its path is left out with a warning.
    virtual Platform::Async::Task<std::vector<RemoteTournamentPlayerResult>> GetRemoteTournamentPlayerResults(
        const GetRemoteTournamentPlayerResultsArgs& args) = 0;
    // One merged batch. Throws when a draft cannot be made (a Failed or Unknown state); the
    // write's failure faults the task.
    virtual Platform::Async::Task<> CreateOrUpdateRemoteTournamentPlayerResults(
        const CreateOrUpdateRemoteTournamentPlayerResultsArgs& args) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
