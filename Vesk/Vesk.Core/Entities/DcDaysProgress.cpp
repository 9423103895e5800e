/*
 * Implements a pair of day counts that has no separate key, so both counts make up its identity.
 */
#include "Vesk/Vesk.Core/Entities/DcDaysProgress.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

DcDaysProgress::DcDaysProgress(std::int32_t daysInProgress, std::int32_t daysCompleted)
    : _daysInProgress(daysInProgress), _daysCompleted(daysCompleted) {}

bool DcDaysProgress::operator==(const DcDaysProgress& other) const {
    // Position matters: 2 in progress and 5 completed differs from 5 in progress and 2 completed.
    return _daysInProgress == other._daysInProgress && _daysCompleted == other._daysCompleted;
}

std::int32_t DcDaysProgress::GetHashCode() const {
    // Adds both counts, since equality reads both.
    return EntityHash(0xE58F6CF1u).Add(_daysInProgress).Add(_daysCompleted).Value();
}

std::string DcDaysProgress::ToString() const {
    return EntityText::Quoted(_daysInProgress, _daysCompleted);
}

}  // namespace Korvashane::Vesk::Core::Entities
