#pragma once
#include <string>

#include "Vesk/Vesk.Core.Cloud/Scheme/UserCollectionPath.h"

namespace Korvashane::Vesk::Core::Cloud::Scheme {

class UsersDailyChallengesDaysResultsScheme {
public:
    // Refuses an empty user id or one holding "/" with ArgumentException.
    static std::string GetCollectionPath(const std::string& userId) { return UserCollectionPath::Of(userId, "daily_challenges_results"); }
    // "game." + property id: a field of the day's game save.
    static std::string GetGameSaveProperty(const std::string& propertyId) { return "game." + propertyId; }
};

}  // namespace Korvashane::Vesk::Core::Cloud::Scheme
