/*
 * Lists the ways a user can be signed in to the cloud and gives each a name for texts such as
 * AuthToken's.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Cloud {

enum class AuthMethod : std::int32_t { None = 0, Anonymously = 1, Google = 2, Facebook = 3, Email = 4, Unknown = 5 };

inline std::string ToString(AuthMethod method) {
    switch (method) {
        case AuthMethod::None: return "None";
        case AuthMethod::Anonymously: return "Anonymously";
        case AuthMethod::Google: return "Google";
        case AuthMethod::Facebook: return "Facebook";
        case AuthMethod::Email: return "Email";
        case AuthMethod::Unknown: return "Unknown";
    }
    // Reached by a number cast from outside the list: 9 gives "9".
    return std::to_string(static_cast<std::int32_t>(method));
}

}  // namespace Korvashane::Vesk::Core::Cloud
