/*
 * Describes a tournament whose identity is its id, so activity and last season can change without
 * changing equality or hash.
 */
#include "Vesk/Vesk.Core/Entities/Tournament.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

Tournament::Tournament(std::string id, std::string classValue, std::string family, bool isActive,
                       std::optional<Entities::TournamentSeason> lastSeason)
    : _id(std::move(id)),
      _class(std::move(classValue)),
      _family(std::move(family)),
      _isActive(isActive),
      _lastSeason(std::move(lastSeason)) {}

bool Tournament::operator==(const Tournament& other) const {
    return _id == other._id;
}

std::int32_t Tournament::GetHashCode() const {
    return EntityHash(0xF202BB09u).Add(_id).Value();
}

// The has_value flag comes before the season because value_or prints a default season when there
// is none; 'False' as the fifth field tells that case from a present season with empty fields.
std::string Tournament::ToString() const {
    return EntityText::Quoted(_id, _class, _family, _isActive, _lastSeason.has_value(),
                              _lastSeason.value_or(Entities::TournamentSeason()));
}

}  // namespace Korvashane::Vesk::Core::Entities
