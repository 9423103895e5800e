/*
 * Derives the hash and the quoted text from the user id alone, the same field that equality
 * compares, so equal arguments have equal hashes.
 */
#include "Vesk/Vesk.Domain/UserIdArgument.h"

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Domain {

UserIdArgument::UserIdArgument(std::string userId) : _userId(std::move(userId)) {}

std::int32_t UserIdArgument::GetHashCode() const {
    return Core::Entities::EntityHash(0x0C1D2E3Fu).Add(_userId).Value();
}

std::string UserIdArgument::ToString() const {
    return Core::Entities::EntityText::Quoted(_userId);
}

}  // namespace Korvashane::Vesk::Domain
