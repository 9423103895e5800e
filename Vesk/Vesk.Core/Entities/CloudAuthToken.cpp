/*
 * Implements the sign-in result, whose identity is the user id together with the sign-in method.
 */
#include "Vesk/Vesk.Core/Entities/CloudAuthToken.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

CloudAuthToken::CloudAuthToken(std::string userId, Entities::CloudAuthMethod authMethod)
    : _userId(std::move(userId)), _authMethod(authMethod) {}

bool CloudAuthToken::operator==(const CloudAuthToken& other) const {
    // The same user signed in by Google and by Email gives two unequal tokens.
    return _userId == other._userId && _authMethod == other._authMethod;
}

std::int32_t CloudAuthToken::GetHashCode() const {
    // Both compared fields go into the hash; a field added to operator== belongs here too.
    return EntityHash(0xFC98E917u).Add(_userId).Add(_authMethod).Value();
}

std::string CloudAuthToken::ToString() const {
    return EntityText::Quoted(_userId, _authMethod);
}

}  // namespace Korvashane::Vesk::Core::Entities
