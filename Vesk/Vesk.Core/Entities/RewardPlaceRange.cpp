/*
 * Compares, hashes and prints a pair of places by both ends.
 */
#include "Vesk/Vesk.Core/Entities/RewardPlaceRange.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

RewardPlaceRange::RewardPlaceRange(std::int32_t start, std::int32_t end) : _start(start), _end(end) {}

bool RewardPlaceRange::operator==(const RewardPlaceRange& other) const {
    return _start == other._start && _end == other._end;
}

// Order matters, since the running hash is multiplied between the two: 1 to 3 and 3 to 1 hash
// differently.
std::int32_t RewardPlaceRange::GetHashCode() const {
    return EntityHash(0xCF41A3A9u).Add(_start).Add(_end).Value();
}

std::string RewardPlaceRange::ToString() const {
    return EntityText::Quoted(_start, _end);
}

}  // namespace Korvashane::Vesk::Core::Entities
