/*
 * Implements construction, hashing and text output for a profile that pairs a remote user with its
 * statistics items.
 */
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserProfile.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Users::Remote {

RemoteUserProfile::RemoteUserProfile(Remote::RemoteUser remoteUser,
                                     std::vector<RemoteUserGameStatisticsItem> gameStatistics)
    : _remoteUser(std::move(remoteUser)), _gameStatistics(std::move(gameStatistics)) {}

// Only the remote user is hashed because operator== compares nothing else; adding the statistics
// could give equal profiles different hashes.
std::int32_t RemoteUserProfile::GetHashCode() const {
    return Core::Entities::EntityHash(0x0E4F7B2Du).Add(_remoteUser).Value();
}

std::string RemoteUserProfile::ToString() const {
    return Core::Entities::EntityText::Quoted(_remoteUser, _gameStatistics.size());
}

}  // namespace Korvashane::Vesk::Data::Users::Remote
