#pragma once
// The signed-in cloud user's name, avatar URL (or empty) and e-mail.
#include <string>

namespace Korvashane::Vesk::Core::Cloud {

class AuthProfile {
public:
    AuthProfile() = default;
    AuthProfile(std::string userId, std::string name, std::string avatar, std::string email)
        : _userId(std::move(userId)), _name(std::move(name)), _avatar(std::move(avatar)), _email(std::move(email)) {}

    const std::string& UserId() const { return _userId; }
    const std::string& Name() const { return _name; }
    const std::string& Avatar() const { return _avatar; }
    const std::string& Email() const { return _email; }

    // Equal when the user ids are.
    bool operator==(const AuthProfile& other) const { return _userId == other._userId; }
    std::string ToString() const {
        return "'" + _userId + "', '" + _name + "', '" + _avatar + "', '" + _email + "'";
    }

private:
    std::string _userId;
    std::string _name;
    std::string _avatar;
    std::string _email;
};

}  // namespace Korvashane::Vesk::Core::Cloud
