#pragma once
// The leaderboard definitions the tournaments configuration brings (TOURNAMENTS_LEADERBOARDS).
#include <optional>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentLeaderboard.h"

namespace Korvashane::Vesk::Data::Tournaments {

class ITournamentsLeaderboardsRepository {
public:
    virtual ~ITournamentsLeaderboardsRepository() = default;
    // None when the tournament has no leaderboard for that game and property.
    virtual std::optional<Core::Entities::TournamentLeaderboard> GetTournamentLeaderboard(
        const std::string& tournamentId, const std::string& gameId, const std::string& gamePropertyId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments
