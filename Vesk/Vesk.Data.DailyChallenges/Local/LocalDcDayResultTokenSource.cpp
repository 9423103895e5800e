/*
 * Supplies the hash and the text of a day row's guarded fields.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResultTokenSource.h"

#include <fmt/format.h>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

// Progress is left out to agree with equality, which compares the day alone. The token depends on
// the text below, not on this hash.
std::int32_t LocalDcDayResultTokenSource::GetHashCode() const {
    return Core::Entities::EntityHash(0x51A3C7E9u).Add(_dayTimestamp).Value();
}

std::string LocalDcDayResultTokenSource::ToString() const {
    return fmt::format("{0}-{1}", _dayTimestamp, _progress);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
