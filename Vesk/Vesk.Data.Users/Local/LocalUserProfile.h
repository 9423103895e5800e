#pragma once
// A local user with all of its statistics rows.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Users/Local/LocalUser.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LocalUserProfile {
public:
    LocalUserProfile() = default;
    LocalUserProfile(Local::LocalUser localUser, std::vector<LocalUserGameStatisticsItem> gameStatistics);

    const Local::LocalUser& LocalUser() const { return _localUser; }
    const std::vector<LocalUserGameStatisticsItem>& GameStatistics() const { return _gameStatistics; }

    // Compares the key only: the user's Id.
    bool operator==(const LocalUserProfile& other) const { return _localUser == other._localUser; }
    std::int32_t GetHashCode() const;
    // "'{local user}', '{number of statistics rows}'".
    std::string ToString() const;

private:
    Local::LocalUser _localUser;
    std::vector<LocalUserGameStatisticsItem> _gameStatistics;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
