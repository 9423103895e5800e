#include "Vesk/Vesk.Core/Entities/TournamentPlayerRewardGroupId.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentPlayerRewardGroupId::TournamentPlayerRewardGroupId(std::string userId, std::string tournamentId,
                                                             std::string tournamentSeasonId,
                                                             std::string gameId, std::string gamePropertyId,
                                                             std::int32_t place)
    : _userId(std::move(userId)),
      _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)),
      _gameId(std::move(gameId)),
      _gamePropertyId(std::move(gamePropertyId)),
      _place(place) {}

bool TournamentPlayerRewardGroupId::operator==(const TournamentPlayerRewardGroupId& other) const {
    return _userId == other._userId && _tournamentId == other._tournamentId &&
           _tournamentSeasonId == other._tournamentSeasonId && _gameId == other._gameId &&
           _gamePropertyId == other._gamePropertyId && _place == other._place;
}

std::int32_t TournamentPlayerRewardGroupId::GetHashCode() const {
    return EntityHash(0xD8349F12u)
        .Add(_userId)
        .Add(_tournamentId)
        .Add(_tournamentSeasonId)
        .Add(_gameId)
        .Add(_gamePropertyId)
        .Add(_place)
        .Value();
}

}  // namespace Korvashane::Vesk::Core::Entities
