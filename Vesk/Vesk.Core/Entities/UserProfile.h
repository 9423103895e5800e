#pragma once
// A user with the user's game statistics.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/User.h"
#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Core::Entities {

class UserProfile {
public:
    UserProfile() = default;
    UserProfile(Entities::User user, std::vector<Entities::UserGameStatisticsItem> userGameStatistics);

    const Entities::User& User() const { return _user; }
    const std::vector<Entities::UserGameStatisticsItem>& UserGameStatistics() const {
        return _userGameStatistics;
    }

    // Compares the key only: User.Id.
    bool operator==(const UserProfile& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    Entities::User _user;
    std::vector<Entities::UserGameStatisticsItem> _userGameStatistics;
};

}  // namespace Korvashane::Vesk::Core::Entities
