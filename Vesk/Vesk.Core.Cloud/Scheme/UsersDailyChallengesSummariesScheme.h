#pragma once
#include <string>

#include "Vesk/Vesk.Core.Cloud/Scheme/UserCollectionPath.h"

namespace Korvashane::Vesk::Core::Cloud::Scheme {

class UsersDailyChallengesSummariesScheme {
public:
    // Refuses an empty user id or one holding "/" with ArgumentException.
    static std::string GetCollectionPath(const std::string& userId) { return UserCollectionPath::Of(userId, "daily_challenges_summary"); }
};

}  // namespace Korvashane::Vesk::Core::Cloud::Scheme
