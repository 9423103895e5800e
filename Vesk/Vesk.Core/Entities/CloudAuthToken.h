/*
 * Pairs a user id with the method used to sign in, and tells a usable result from an empty one.
 */
#pragma once
// The result of a cloud sign-in.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/CloudAuthMethod.h"

namespace Korvashane::Vesk::Core::Entities {

class CloudAuthToken {
public:
    CloudAuthToken() = default;
    CloudAuthToken(std::string userId, Entities::CloudAuthMethod authMethod);

    const std::string& UserId() const { return _userId; }
    Entities::CloudAuthMethod AuthMethod() const { return _authMethod; }
    // Needs both parts: an id with None fails, as does an empty id with Google. Unknown counts as
    // a method and passes.
    bool IsValid() const { return !_userId.empty() && _authMethod != CloudAuthMethod::None; }

    // Compares the key only: UserId, AuthMethod.
    bool operator==(const CloudAuthToken& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    // Value-initialized to 0, which is None, so a default token is not valid.
    Entities::CloudAuthMethod _authMethod{};
};

}  // namespace Korvashane::Vesk::Core::Entities
