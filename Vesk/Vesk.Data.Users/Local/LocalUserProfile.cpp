/*
 * Joins a user with its statistics rows and derives the hash and text of the pair.
 */
#include "Vesk/Vesk.Data.Users/Local/LocalUserProfile.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Users::Local {

LocalUserProfile::LocalUserProfile(Local::LocalUser localUser,
                                   std::vector<LocalUserGameStatisticsItem> gameStatistics)
    : _localUser(std::move(localUser)), _gameStatistics(std::move(gameStatistics)) {}

// Only the user counts, as in operator==: a profile with 3 statistics rows and one with none hash
// alike when they hold the same user.
std::int32_t LocalUserProfile::GetHashCode() const {
    return Core::Entities::EntityHash(0x2E8B5F03u).Add(_localUser).Value();
}

std::string LocalUserProfile::ToString() const {
    return Core::Entities::EntityText::Quoted(_localUser, _gameStatistics.size());
}

}  // namespace Korvashane::Vesk::Data::Users::Local
