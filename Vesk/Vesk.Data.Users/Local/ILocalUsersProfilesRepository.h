#pragma once
#include <optional>
#include <string>

#include "Vesk/Vesk.Data.Users/Local/LocalUserProfile.h"

namespace Korvashane::Vesk::Data::Users::Local {

class ILocalUsersProfilesRepository {
public:
    virtual ~ILocalUsersProfilesRepository() = default;
    // None without reading statistics when the user has no row.
    virtual std::optional<LocalUserProfile> GetLocalUserProfile(const std::string& userId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
