#include "Vesk/Vesk.Core/Entities/PlainTournamentPlayerRewards.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Core::Entities {

PlainTournamentPlayerRewards::PlainTournamentPlayerRewards(std::string userId, std::string tournamentId,
                                                           std::string tournamentSeasonId, std::string gameId,
                                                           std::string gamePropertyId, std::int32_t place,
                                                           std::vector<Entities::PlainReward> rewards,
                                                           std::int64_t receivedAt)
    : _userId(std::move(userId)),
      _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)),
      _gameId(std::move(gameId)),
      _gamePropertyId(std::move(gamePropertyId)),
      _place(place),
      _rewards(std::move(rewards)),
      _receivedAt(receivedAt) {}

bool PlainTournamentPlayerRewards::operator==(const PlainTournamentPlayerRewards& other) const {
    return _userId == other._userId && _tournamentId == other._tournamentId &&
           _tournamentSeasonId == other._tournamentSeasonId && _gameId == other._gameId &&
           _gamePropertyId == other._gamePropertyId && _place == other._place;
}

std::int32_t PlainTournamentPlayerRewards::GetHashCode() const {
    return EntityHash(0x903C4791u)
        .Add(_userId)
        .Add(_tournamentId)
        .Add(_tournamentSeasonId)
        .Add(_gameId)
        .Add(_gamePropertyId)
        .Add(_place)
        .Value();
}

}  // namespace Korvashane::Vesk::Core::Entities
