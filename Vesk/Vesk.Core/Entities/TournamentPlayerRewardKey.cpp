#include "Vesk/Vesk.Core/Entities/TournamentPlayerRewardKey.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentPlayerRewardKey::TournamentPlayerRewardKey(std::string userId, std::string tournamentId,
                                                     std::string tournamentSeasonId, std::string gameId,
                                                     std::string gamePropertyId, std::int32_t place)
    : _userId(std::move(userId)),
      _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)),
      _gameId(std::move(gameId)),
      _gamePropertyId(std::move(gamePropertyId)),
      _place(place) {}

std::int32_t TournamentPlayerRewardKey::KeyHash(std::uint32_t seed) const {
    return EntityHash(seed)
        .Add(_userId)
        .Add(_tournamentId)
        .Add(_tournamentSeasonId)
        .Add(_gameId)
        .Add(_gamePropertyId)
        .Add(_place)
        .Value();
}

}  // namespace Korvashane::Vesk::Core::Entities
