#pragma once
// Generated names and avatars for new users, and the device's country.
#include <string>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Data.Users/UsersAttributesGeneratorProperties.h"

namespace Korvashane::Vesk::Data::Users {

class IUsersAttributesGeneratorGateway {
public:
    virtual ~IUsersAttributesGeneratorGateway() = default;
    // Raises ArgumentException "All fields must be filled in!" for an empty path and keeps
    // the earlier properties.
    virtual void SetGeneratorProperties(const UsersAttributesGeneratorProperties& properties) = 0;
    // "{prefix} {name}". Fails with MissingReferenceException before SetGeneratorProperties,
    // and with the resource loader's failure for a missing list.
    virtual Platform::Async::Task<std::string> GetRandomUserName() = 0;
    virtual Platform::Async::Task<std::string> GetRandomUserAvatar() = 0;
    // The device region's two-letter code in lower case; the empty text, after a public
    // warning, when the region cannot be read. Never raises.
    virtual std::string GetCultureCountryCode() = 0;
};

}  // namespace Korvashane::Vesk::Data::Users
