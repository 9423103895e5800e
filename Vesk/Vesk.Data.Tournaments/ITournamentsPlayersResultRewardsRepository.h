#pragma once
// A player's season result together with the rewards the player received in that season.
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultReward.h"

namespace Korvashane::Vesk::Data::Tournaments {

class ITournamentsPlayersResultRewardsRepository {
public:
    virtual ~ITournamentsPlayersResultRewardsRepository() = default;
    // One entry per reward row of the user's result in the season (by game, property and
    // place), or a single entry without a reward when there is none; empty without a result.
    virtual std::vector<Core::Entities::TournamentPlayerResultReward> GetTournamentPlayerResultRewards(
        const std::string& userId, const std::string& tournamentId, const std::string& seasonId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments
