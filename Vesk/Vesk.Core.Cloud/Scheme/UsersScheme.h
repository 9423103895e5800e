#pragma once
#include <string>

namespace Korvashane::Vesk::Core::Cloud::Scheme {

class UsersScheme {
public:
    // The read path of one statistics value in the user document.
    static std::string GetGameStatisticsProperty(const std::string& gameType, const std::string& propertyId, bool archive) {
        return std::string(archive ? "game_statistics_archive" : "game_statistics") + "." + gameType + "." + propertyId;
    }
};

}  // namespace Korvashane::Vesk::Core::Cloud::Scheme
