/*
 * Implements the account profile as a record identified by user id, with the display fields
 * carried along but left out of its identity.
 */
#include "Vesk/Vesk.Core/Entities/CloudAuthProfile.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

CloudAuthProfile::CloudAuthProfile(std::string userId, std::string name, std::string avatar,
                                   std::string email)
    : _userId(std::move(userId)),
      _name(std::move(name)),
      _avatar(std::move(avatar)),
      _email(std::move(email)) {}

bool CloudAuthProfile::operator==(const CloudAuthProfile& other) const {
    // A renamed user still equals the earlier profile, so this cannot detect a changed name,
    // avatar or email.
    return _userId == other._userId;
}

std::int32_t CloudAuthProfile::GetHashCode() const {
    // Must use the same field as operator==, or equal profiles could hash apart.
    return EntityHash(0xC061ABACu).Add(_userId).Value();
}

std::string CloudAuthProfile::ToString() const {
    return EntityText::Quoted(_userId, _name, _avatar, _email);
}

}  // namespace Korvashane::Vesk::Core::Entities
