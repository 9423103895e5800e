/*
 * Implements the currency record, identified by its id alone.
 */
#include "Vesk/Vesk.Core/Entities/Currency.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

Currency::Currency(std::string id, std::int64_t startAmount)
    : _id(std::move(id)), _startAmount(startAmount) {}

bool Currency::operator==(const Currency& other) const {
    // The same id with start amounts 0 and 100 still compares equal.
    return _id == other._id;
}

std::int32_t Currency::GetHashCode() const {
    // The start amount is left out because equal currencies must hash alike.
    return EntityHash(0x9020EA69u).Add(_id).Value();
}

std::string Currency::ToString() const {
    return EntityText::Quoted(_id, _startAmount);
}

}  // namespace Korvashane::Vesk::Core::Entities
