#pragma once
// The sign-in method of a cloud account.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

enum class CloudAuthMethod : std::int32_t {
    None = 0,
    Anonymously = 1,
    Google = 2,
    Facebook = 3,
    Email = 4,
    Unknown = 5
};

// The value's name; a number outside the enumeration prints as that number.
inline std::string ToString(CloudAuthMethod value) {
    switch (value) {
        case CloudAuthMethod::None:
            return "None";
        case CloudAuthMethod::Anonymously:
            return "Anonymously";
        case CloudAuthMethod::Google:
            return "Google";
        case CloudAuthMethod::Facebook:
            return "Facebook";
        case CloudAuthMethod::Email:
            return "Email";
        case CloudAuthMethod::Unknown:
            return "Unknown";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace Korvashane::Vesk::Core::Entities
