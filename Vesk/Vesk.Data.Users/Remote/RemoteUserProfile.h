#pragma once
// A user document read with one statistics item per game and property asked for.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Users/Remote/RemoteUser.h"
#include "Vesk/Vesk.Data.Users/Remote/RemoteUserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Users::Remote {

class RemoteUserProfile {
public:
    RemoteUserProfile() = default;
    RemoteUserProfile(Remote::RemoteUser remoteUser,
                      std::vector<RemoteUserGameStatisticsItem> gameStatistics);

    const Remote::RemoteUser& RemoteUser() const { return _remoteUser; }
    const std::vector<RemoteUserGameStatisticsItem>& GameStatistics() const { return _gameStatistics; }

    bool operator==(const RemoteUserProfile& other) const { return _remoteUser == other._remoteUser; }
    std::int32_t GetHashCode() const;
    // "'{remote user}', '{number of statistics items}'".
    std::string ToString() const;

private:
    Remote::RemoteUser _remoteUser;
    std::vector<RemoteUserGameStatisticsItem> _gameStatistics;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote
