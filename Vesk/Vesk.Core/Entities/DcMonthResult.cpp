/*
 * Implements a user's month result, identified by user and month timestamp. The state, day counts
 * and times are stored as given, with no check of one against another.
 */
#include "Vesk/Vesk.Core/Entities/DcMonthResult.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

DcMonthResult::DcMonthResult(std::string userId, std::int64_t monthTimestamp, std::int32_t monthId,
                             Entities::DcMonthState state, std::int32_t daysTotal, std::int32_t daysCompleted,
                             std::int32_t daysInProgress, std::int64_t createdAt, std::int64_t updatedAt)
    : _userId(std::move(userId)),
      _monthTimestamp(monthTimestamp),
      _monthId(monthId),
      _state(state),
      _daysTotal(daysTotal),
      _daysCompleted(daysCompleted),
      _daysInProgress(daysInProgress),
      _createdAt(createdAt),
      _updatedAt(updatedAt) {}

bool DcMonthResult::operator==(const DcMonthResult& other) const {
    // The month id is not compared. For one user and timestamp, an InProgress result with 12
    // completed days equals a Completed one with 30.
    return _userId == other._userId && _monthTimestamp == other._monthTimestamp;
}

std::int32_t DcMonthResult::GetHashCode() const {
    // Uses the two key fields only, so a result keeps its hash as its state and counts move on.
    return EntityHash(0xB15AAA0Au).Add(_userId).Add(_monthTimestamp).Value();
}

std::string DcMonthResult::ToString() const {
    return EntityText::Quoted(_userId, _monthTimestamp, _monthId, _state, _daysTotal, _daysCompleted,
                              _daysInProgress, _createdAt, _updatedAt);
}

}  // namespace Korvashane::Vesk::Core::Entities
