/*
 * Gives the reward's token source its hash and its text, both from the month timestamp alone.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcUserMonthRewardTokenSource.h"

#include <fmt/format.h>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

std::int32_t LocalDcUserMonthRewardTokenSource::GetHashCode() const {
    return Core::Entities::EntityHash(0x95E70B2Du).Add(_monthTimestamp).Value();
}

// Plain digits without locale grouping: 1700000000 gives "1700000000".
std::string LocalDcUserMonthRewardTokenSource::ToString() const {
    return fmt::format("{0}", _monthTimestamp);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
