/*
 * Holds the display side of a tournament: texts, cover, icon and a priority, tied to it by the
 * tournament id. Just that id counts for equality and hash, so two entries with different texts
 * for one tournament compare equal.
 */
#include "Vesk/Vesk.Core/Entities/TournamentInfo.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

// Six strings in a row share one type, so the compiler cannot catch swapped arguments; keep to the
// order shown here.
TournamentInfo::TournamentInfo(std::string tournamentId, std::string name, std::string description,
                               std::string announce, std::string cover, std::string icon,
                               std::int32_t priority)
    : _tournamentId(std::move(tournamentId)),
      _name(std::move(name)),
      _description(std::move(description)),
      _announce(std::move(announce)),
      _cover(std::move(cover)),
      _icon(std::move(icon)),
      _priority(priority) {}

bool TournamentInfo::operator==(const TournamentInfo& other) const {
    return _tournamentId == other._tournamentId;
}

std::int32_t TournamentInfo::GetHashCode() const {
    return EntityHash(0xBE3D31A0u).Add(_tournamentId).Value();
}

std::string TournamentInfo::ToString() const {
    return EntityText::Quoted(_tournamentId, _name, _description, _announce, _cover, _icon, _priority);
}

}  // namespace Korvashane::Vesk::Core::Entities
