#include "Vesk/Vesk.Core/Entities/TournamentLeaderboard.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentLeaderboard::TournamentLeaderboard(std::string tournamentId, std::string gameId,
                                             std::string gamePropertyId, Entities::SortingOrder sortingOrder,
                                             std::int32_t size)
    : _tournamentId(std::move(tournamentId)),
      _gameId(std::move(gameId)),
      _gamePropertyId(std::move(gamePropertyId)),
      _sortingOrder(sortingOrder),
      _size(size) {}

bool TournamentLeaderboard::operator==(const TournamentLeaderboard& other) const {
    return _tournamentId == other._tournamentId && _gameId == other._gameId &&
           _gamePropertyId == other._gamePropertyId;
}

std::int32_t TournamentLeaderboard::GetHashCode() const {
    return EntityHash(0x0051A87Eu).Add(_tournamentId).Add(_gameId).Add(_gamePropertyId).Value();
}

std::string TournamentLeaderboard::ToString() const {
    return EntityText::Quoted(_tournamentId, _gameId, _gamePropertyId, _sortingOrder, _size);
}

}  // namespace Korvashane::Vesk::Core::Entities
