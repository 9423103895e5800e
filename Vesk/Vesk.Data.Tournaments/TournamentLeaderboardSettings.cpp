/*
 * Builds, hashes and prints the five ids that together identify a leaderboard request. Hash and
 * text take the ids in the order in which the constructor receives them.
 */
#include "Vesk/Vesk.Data.Tournaments/TournamentLeaderboardSettings.h"

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Tournaments {

// All five parameters are strings, so two swapped arguments still compile; keep to the order user,
// tournament, season, game, property.
TournamentLeaderboardSettings::TournamentLeaderboardSettings(std::string userId, std::string tournamentId,
                                                             std::string seasonId, std::string gameId,
                                                             std::string gamePropertyId)
    : _userId(std::move(userId)),
      _tournamentId(std::move(tournamentId)),
      _seasonId(std::move(seasonId)),
      _gameId(std::move(gameId)),
      _gamePropertyId(std::move(gamePropertyId)) {}

// Reads the same members that operator== compares, so equal settings give equal hashes.
std::int32_t TournamentLeaderboardSettings::GetHashCode() const {
    return Core::Entities::EntityHash(0x2B7E1516u)
        .Add(_userId)
        .Add(_tournamentId)
        .Add(_seasonId)
        .Add(_gameId)
        .Add(_gamePropertyId)
        .Value();
}

std::string TournamentLeaderboardSettings::ToString() const {
    return Core::Entities::EntityText::Quoted(_userId, _tournamentId, _seasonId, _gameId, _gamePropertyId);
}

}  // namespace Korvashane::Vesk::Data::Tournaments
