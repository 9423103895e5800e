/*
 * Implements one day's result, identified by user and day, with progress, the save flag and both
 * times as changeable payload.
 */
#include "Vesk/Vesk.Core/Entities/DcDayResult.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

DcDayResult::DcDayResult(std::string userId, std::int64_t dayTimestamp, std::int32_t progress,
                         bool hasGameSave, std::int64_t createdAt, std::int64_t updatedAt)
    : _userId(std::move(userId)),
      _dayTimestamp(dayTimestamp),
      _progress(progress),
      _hasGameSave(hasGameSave),
      _createdAt(createdAt),
      _updatedAt(updatedAt) {}

bool DcDayResult::operator==(const DcDayResult& other) const {
    // For one user and day, results with progress 40 and 100 are equal, so compare Progress()
    // itself to notice an update.
    return _userId == other._userId && _dayTimestamp == other._dayTimestamp;
}

std::int32_t DcDayResult::GetHashCode() const {
    // Takes the same two fields as operator==; adding progress here would give equal results
    // different hashes.
    return EntityHash(0x740D66A2u).Add(_userId).Add(_dayTimestamp).Value();
}

std::string DcDayResult::ToString() const {
    return EntityText::Quoted(_userId, _dayTimestamp, _progress, _hasGameSave, _createdAt, _updatedAt);
}

}  // namespace Korvashane::Vesk::Core::Entities
