#pragma once
// A USERS row: the user and whether it changed on the device since the last push.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/User.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LocalUser {
public:
    LocalUser() = default;
    LocalUser(Core::Entities::User user, bool isDirty);

    const Core::Entities::User& User() const { return _user; }
    bool IsDirty() const { return _isDirty; }

    // Compares the key only: the user's Id.
    bool operator==(const LocalUser& other) const { return _user == other._user; }
    std::int32_t GetHashCode() const;
    // "'{user}', '{is dirty}'".
    std::string ToString() const;

private:
    Core::Entities::User _user;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
