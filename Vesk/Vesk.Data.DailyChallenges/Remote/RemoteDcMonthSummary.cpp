/*
 * Builds the record from its three parts and gives its text form, which shows all of them, the
 * reward and dirty flags included, although equality and hash look at the month result alone.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthSummary.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

RemoteDcMonthSummary::RemoteDcMonthSummary(Core::Entities::DcMonthResult dcMonthResult, bool isRewardTaken,
                                           bool isDirty)
    : _dcMonthResult(std::move(dcMonthResult)), _isRewardTaken(isRewardTaken), _isDirty(isDirty) {}

std::string RemoteDcMonthSummary::ToString() const {
    return Core::Entities::EntityText::Quoted(_dcMonthResult, _isRewardTaken, _isDirty);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
