/*
 * Implements the month summary, which joins the reward item and its taken flag with an optional
 * result. Its identity is the user and month timestamp.
 */
#include "Vesk/Vesk.Core/Entities/DcMonthSummary.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

DcMonthSummary::DcMonthSummary(std::string userId, std::int64_t monthTimestamp,
                               Entities::CatalogItem rewardCatalogItem, bool isRewardTaken,
                               std::optional<Entities::DcMonthResult> result)
    : _userId(std::move(userId)),
      _monthTimestamp(monthTimestamp),
      _rewardCatalogItem(std::move(rewardCatalogItem)),
      _isRewardTaken(isRewardTaken),
      _result(std::move(result)) {}

bool DcMonthSummary::operator==(const DcMonthSummary& other) const {
    // Neither the result nor the taken flag is compared, so a summary equals its earlier self
    // after the reward is taken.
    return _userId == other._userId && _monthTimestamp == other._monthTimestamp;
}

std::int32_t DcMonthSummary::GetHashCode() const {
    // Follows operator== in reading the two key fields and nothing else.
    return EntityHash(0xAAE1FEC8u).Add(_userId).Add(_monthTimestamp).Value();
}

std::string DcMonthSummary::ToString() const {
    // Prints the result before the reward item, unlike the constructor's parameter order.
    return EntityText::Quoted(_userId, _monthTimestamp, _result, _rewardCatalogItem, _isRewardTaken);
}

}  // namespace Korvashane::Vesk::Core::Entities
