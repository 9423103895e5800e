#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResult.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

LocalDcMonthResult::LocalDcMonthResult(Core::Entities::DcMonthResult dcMonthResult, std::string token,
                                       bool isDirty)
    : _dcMonthResult(std::move(dcMonthResult)), _token(std::move(token)), _isDirty(isDirty) {}

std::int32_t LocalDcMonthResult::GetHashCode() const {
    return Core::Entities::EntityHash(0x3F61B2C5u).Add(_dcMonthResult).Value();
}

std::string LocalDcMonthResult::ToString() const {
    return Core::Entities::EntityText::Quoted(_dcMonthResult, Core::MaskedToken(_token), _isDirty);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
