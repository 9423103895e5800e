#pragma once
// The rewards a leaderboard gives to ranges of places (TOURNAMENTS_LEADERBOARDS_REWARDS).
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/TournamentReward.h"

namespace Korvashane::Vesk::Data::Tournaments {

class ITournamentsRewardsRepository {
public:
    virtual ~ITournamentsRewardsRepository() = default;
    // Every configured reward of that leaderboard, by start place, with its catalog item and
    // currency filled in when they are stored.
    virtual std::vector<Core::Entities::TournamentReward> GetTournamentRewards(
        const std::string& tournamentId, const std::string& gameId, const std::string& gamePropertyId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments
