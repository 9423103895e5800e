/*
 * Builds reward rows and gives them a hash and a text form, the latter with the token masked so
 * that the full value stays out of printed text.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthReward.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

LocalDcUserMonthReward::LocalDcUserMonthReward(std::string userId, std::int64_t monthTimestamp,
                                               std::string token, bool isDirty)
    : _userId(std::move(userId)),
      _monthTimestamp(monthTimestamp),
      _token(std::move(token)),
      _isDirty(isDirty) {}

// Uses the same two fields as operator==, so equal rewards hash alike even when their tokens or
// dirty flags differ.
std::int32_t LocalDcUserMonthReward::GetHashCode() const {
    return Core::Entities::EntityHash(0x84D6FA1Cu).Add(_userId).Add(_monthTimestamp).Value();
}

std::string LocalDcUserMonthReward::ToString() const {
    return Core::Entities::EntityText::Quoted(_userId, _monthTimestamp, Core::MaskedToken(_token), _isDirty);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
