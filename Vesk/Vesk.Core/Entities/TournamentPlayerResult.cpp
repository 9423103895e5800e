#include "Vesk/Vesk.Core/Entities/TournamentPlayerResult.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentPlayerResult::TournamentPlayerResult(std::string userId, std::string tournamentId,
                                               std::string tournamentSeasonId,
                                               Entities::TournamentPlayerResultState state,
                                               std::int64_t createdAt, std::int64_t updatedAt)
    : _userId(std::move(userId)),
      _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)),
      _state(state),
      _createdAt(createdAt),
      _updatedAt(updatedAt) {}

bool TournamentPlayerResult::operator==(const TournamentPlayerResult& other) const {
    return _userId == other._userId && _tournamentId == other._tournamentId &&
           _tournamentSeasonId == other._tournamentSeasonId;
}

std::int32_t TournamentPlayerResult::GetHashCode() const {
    return EntityHash(0x644B7070u).Add(_userId).Add(_tournamentId).Add(_tournamentSeasonId).Value();
}

std::string TournamentPlayerResult::ToString() const {
    return EntityText::Quoted(_userId, _tournamentId, _tournamentSeasonId, _state, _createdAt, _updatedAt);
}

}  // namespace Korvashane::Vesk::Core::Entities
