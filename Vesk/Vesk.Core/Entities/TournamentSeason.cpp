#include "Vesk/Vesk.Core/Entities/TournamentSeason.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentSeason::TournamentSeason(std::string id, std::int32_t index, std::string tournamentId,
                                   Entities::TournamentSeasonState state, std::int32_t groupTimeOffset,
                                   std::int64_t announceDate, std::int64_t startDate, std::int64_t endDate)
    : _id(std::move(id)),
      _index(index),
      _tournamentId(std::move(tournamentId)),
      _state(state),
      _groupTimeOffset(groupTimeOffset),
      _announceDate(announceDate),
      _startDate(startDate),
      _endDate(endDate) {}

bool TournamentSeason::operator==(const TournamentSeason& other) const {
    return _id == other._id;
}

std::int32_t TournamentSeason::GetHashCode() const {
    return EntityHash(0xAB195967u).Add(_id).Value();
}

std::string TournamentSeason::ToString() const {
    return EntityText::Quoted(_id, _index, _tournamentId, _state, _groupTimeOffset, _announceDate, _startDate,
                              _endDate);
}

}  // namespace Korvashane::Vesk::Core::Entities
