#pragma once
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/CreateOrUpdateRemoteTournamentPlayerRewardsArgs.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RemotePlainTournamentPlayerRewards.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class IRemoteTournamentsPlayersRewardsRepository {
public:
    virtual ~IRemoteTournamentsPlayersRewardsRepository() = default;
    // Every reward document of the user. A document naming another user, or other ids than
    // its own name, is left out with a warning.
    virtual Platform::Async::Task<std::vector<RemotePlainTournamentPlayerRewards>>
    GetRemoteTournamentPlayerRewards(const std::string& userId) = 0;
    // One document per group, named by season, game, game property and place, each replaced
    // whole, in one batch. Throws when a draft cannot be made; the write's failure faults the
    // task.
    virtual Platform::Async::Task<> CreateOrUpdateRemoteTournamentPlayerRewards(
        const CreateOrUpdateRemoteTournamentPlayerRewardsArgs& args) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
