/*
 * Carries a user id with display details that may be absent, where an empty string stands for a
 * missing value.
 */
#pragma once
// The signed-in cloud account's profile.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class CloudAuthProfile {
public:
    CloudAuthProfile() = default;
    CloudAuthProfile(std::string userId, std::string name, std::string avatar, std::string email);

    const std::string& UserId() const { return _userId; }
    const std::string& Name() const { return _name; }
    const std::string& Avatar() const { return _avatar; }
    const std::string& Email() const { return _email; }
    // Tests only that the string is non-empty; its content is not examined.
    bool HasAvatar() const { return !_avatar.empty(); }
    // A default profile has neither name nor avatar, so both checks return false for it.
    bool HasName() const { return !_name.empty(); }

    // Compares the key only: UserId.
    bool operator==(const CloudAuthProfile& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    // The sole field that equality and the hash read; the other three are descriptive.
    std::string _userId;
    std::string _name;
    std::string _avatar;
    std::string _email;
};

}  // namespace Korvashane::Vesk::Core::Entities
