#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthSummary.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

LocalDcMonthSummary::LocalDcMonthSummary(LocalDcMonthResult result,
                                         std::optional<LocalDcUserMonthReward> userReward)
    : _result(std::move(result)), _userReward(std::move(userReward)) {}

std::int32_t LocalDcMonthSummary::GetHashCode() const {
    return Core::Entities::EntityHash(0xA6F81C3Eu).Add(_result).Value();
}

std::string LocalDcMonthSummary::ToString() const {
    return Core::Entities::EntityText::Quoted(_result,
                                              _userReward ? _userReward->ToString() : std::string("none"));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
