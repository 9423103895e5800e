/*
 * Holds the parts of the cloud user that need the hash and text helpers.
 */
#include "Vesk/Vesk.Data.Users/Remote/RemoteUser.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Users::Remote {

RemoteUser::RemoteUser(Core::Entities::User user, std::string activeDeviceId, std::int64_t lastLoggedAt,
                       bool isDirty)
    : _user(std::move(user)),
      _activeDeviceId(std::move(activeDeviceId)),
      _lastLoggedAt(lastLoggedAt),
      _isDirty(isDirty) {}

std::int32_t RemoteUser::GetHashCode() const {
    // Only the user goes in, as equality compares only the user. Adding the device id or dirty
    // flag would give equal objects different hashes and break hashed lookups.
    return Core::Entities::EntityHash(0x3B7E19C1u).Add(_user).Value();
}

std::string RemoteUser::ToString() const {
    return Core::Entities::EntityText::Quoted(_user, _activeDeviceId, _lastLoggedAt, _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
