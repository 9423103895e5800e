/*
 * Builds a user row value and gives it a hash and a text form, both derived from the wrapped user.
 */
#include "Vesk/Vesk.Data.Users/Local/LocalUser.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Users::Local {

LocalUser::LocalUser(Core::Entities::User user, bool isDirty) : _user(std::move(user)), _isDirty(isDirty) {}

// The dirty flag stays out, as in operator==, so copies that differ only in the flag hash alike.
std::int32_t LocalUser::GetHashCode() const {
    return Core::Entities::EntityHash(0x1F4C2B91u).Add(_user).Value();
}

std::string LocalUser::ToString() const {
    return Core::Entities::EntityText::Quoted(_user, _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Users::Local
