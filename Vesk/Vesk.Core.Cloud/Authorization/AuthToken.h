#pragma once
// Who is signed in to the cloud, and how.
#include <string>

#include "Vesk/Vesk.Core.Cloud/Authorization/AuthMethod.h"

namespace Korvashane::Vesk::Core::Cloud {

class AuthToken {
public:
    AuthToken() = default;
    AuthToken(std::string userId, AuthMethod method) : _userId(std::move(userId)), _method(method) {}

    const std::string& UserId() const { return _userId; }
    AuthMethod Method() const { return _method; }

    bool operator==(const AuthToken& other) const = default;
    // "'{0}', '{1}'": the id and the method's name.
    std::string ToString() const { return "'" + _userId + "', '" + Cloud::ToString(_method) + "'"; }

private:
    std::string _userId;
    AuthMethod _method = AuthMethod::None;
};

}  // namespace Korvashane::Vesk::Core::Cloud
