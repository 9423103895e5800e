#include "Vesk/Vesk.Core/Entities/UserProfile.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

UserProfile::UserProfile(Entities::User user,
                         std::vector<Entities::UserGameStatisticsItem> userGameStatistics)
    : _user(std::move(user)), _userGameStatistics(std::move(userGameStatistics)) {}

bool UserProfile::operator==(const UserProfile& other) const {
    return _user.Id() == other._user.Id();
}

std::int32_t UserProfile::GetHashCode() const {
    return EntityHash(0x5417E0FAu).Add(_user.Id()).Value();
}

std::string UserProfile::ToString() const {
    return EntityText::Quoted(_user, _userGameStatistics.size());
}

}  // namespace Korvashane::Vesk::Core::Entities
