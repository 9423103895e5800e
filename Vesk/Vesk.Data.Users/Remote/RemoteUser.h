#pragma once
// A user as its cloud document holds it.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/User.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class RemoteUser {
public:
    RemoteUser() = default;
    RemoteUser(Core::Entities::User user, std::string activeDeviceId, std::int64_t lastLoggedAt,
               bool isDirty);

    const Core::Entities::User& User() const { return _user; }
    const std::string& ActiveDeviceId() const { return _activeDeviceId; }
    std::int64_t LastLoggedAt() const { return _lastLoggedAt; }
    // Read while the document had unconfirmed local writes, or from the offline cache.
    bool IsDirty() const { return _isDirty; }

    // Compares the key only: the user's Id.
    bool operator==(const RemoteUser& other) const { return _user == other._user; }
    std::int32_t GetHashCode() const;
    // "'{user}', '{device id}', '{last login}', '{is dirty}'".
    std::string ToString() const;

private:
    Core::Entities::User _user;
    std::string _activeDeviceId;
    std::int64_t _lastLoggedAt = 0;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
