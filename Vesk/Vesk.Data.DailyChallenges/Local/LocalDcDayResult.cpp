/*
 * Implements construction, hashing and log text for a day result stored with its token and dirty
 * flag.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResult.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

LocalDcDayResult::LocalDcDayResult(Core::Entities::DcDayResult dcDayResult, std::string token, bool isDirty)
    : _dcDayResult(std::move(dcDayResult)), _token(std::move(token)), _isDirty(isDirty) {}

// Token and flag stay out of the hash because equality ignores them too: two rows that compare
// equal must give the same hash, even when one is dirty and the other is not.
std::int32_t LocalDcDayResult::GetHashCode() const {
    return Core::Entities::EntityHash(0x1D4E7A31u).Add(_dcDayResult).Value();
}

std::string LocalDcDayResult::ToString() const {
    return Core::Entities::EntityText::Quoted(_dcDayResult, Core::MaskedToken(_token), _isDirty);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
