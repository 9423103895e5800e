/*
 * Translates the cloud layer's sign-in method into the entity enum, one case per method, and
 * throws for a value that no case matches.
 */
#include "Vesk/Vesk.Data.Authorization/CloudAuthMethodMapper.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Authorization {

using Core::Cloud::AuthMethod;
using Core::Entities::CloudAuthMethod;

CloudAuthMethod CloudAuthMethodMapper::Map(const AuthMethod& input) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when AuthMethod grows.
    switch (input) {
        case AuthMethod::None: return CloudAuthMethod::None;
        case AuthMethod::Anonymously: return CloudAuthMethod::Anonymously;
        case AuthMethod::Google: return CloudAuthMethod::Google;
        case AuthMethod::Facebook: return CloudAuthMethod::Facebook;
        case AuthMethod::Email: return CloudAuthMethod::Email;
        case AuthMethod::Unknown: return CloudAuthMethod::Unknown;
    }
    // Reached only when no case returned, for instance for a number cast to the enum.
    throw Platform::NotImplementedException(
        fmt::format("CloudAuthMethodFromAuthMethodMapper.Map: {0} is not supported!", Core::Cloud::ToString(input)));
}

}  // namespace Korvashane::Vesk::Data::Authorization
