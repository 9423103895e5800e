#pragma once
#include <string>

namespace Korvashane::Vesk::Core::Cloud::Scheme {

class TournamentsSeasonsPlayersScheme {
public:
    // The season comes first, although the user id is the first argument.
    static std::string GetDocumentId(const std::string& userId, const std::string& seasonId) {
        return seasonId + "-" + userId;
    }
    static std::string GetGameStatisticsProperty(const std::string& gameType, const std::string& propertyId) {
        return "game_statistics." + gameType + "." + propertyId;
    }
};

}  // namespace Korvashane::Vesk::Core::Cloud::Scheme
