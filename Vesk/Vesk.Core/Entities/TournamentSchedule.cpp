#include "Vesk/Vesk.Core/Entities/TournamentSchedule.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentSchedule::TournamentSchedule(std::string tournamentId, bool isActive, std::int64_t startDate,
                                       Entities::TournamentPeriod periodType,
                                       Entities::TournamentSeasonDurationType seasonDurationType,
                                       std::int32_t seasonAnnounceTime, std::int32_t seasonDuration,
                                       std::int32_t seasonGroupTimeOffset)
    : _tournamentId(std::move(tournamentId)),
      _isActive(isActive),
      _startDate(startDate),
      _periodType(periodType),
      _seasonDurationType(seasonDurationType),
      _seasonAnnounceTime(seasonAnnounceTime),
      _seasonDuration(seasonDuration),
      _seasonGroupTimeOffset(seasonGroupTimeOffset) {}

bool TournamentSchedule::operator==(const TournamentSchedule& other) const {
    return _tournamentId == other._tournamentId;
}

std::int32_t TournamentSchedule::GetHashCode() const {
    return EntityHash(0xE14FD1EAu).Add(_tournamentId).Value();
}

std::string TournamentSchedule::ToString() const {
    return EntityText::Quoted(_tournamentId, _isActive, _startDate, _periodType, _seasonDurationType,
                              _seasonDuration, _seasonAnnounceTime, _seasonGroupTimeOffset);
}

}  // namespace Korvashane::Vesk::Core::Entities
