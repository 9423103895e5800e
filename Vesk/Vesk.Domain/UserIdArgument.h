#pragma once
// The argument of the use cases that act on all of one user's rows.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Domain {

class UserIdArgument {
public:
    UserIdArgument() = default;
    explicit UserIdArgument(std::string userId);

    const std::string& UserId() const { return _userId; }

    bool operator==(const UserIdArgument& other) const { return _userId == other._userId; }
    std::int32_t GetHashCode() const;
    // "'{user id}'".
    std::string ToString() const;

private:
    std::string _userId;
};

}  // namespace Korvashane::Vesk::Domain
