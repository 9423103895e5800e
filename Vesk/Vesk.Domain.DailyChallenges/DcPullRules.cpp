/*
 * Compares owner and user exactly and logs a mismatch.
 */
#include "Vesk/Vesk.Domain.DailyChallenges/DcPullRules.h"

#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::DailyChallenges {

bool DcPullRules::IsOwnedBy(const std::string& ownerId, const std::string& userId,
                            const std::string& documentKind) {
    if (ownerId == userId)
        return true;
    // A warning rather than an exception, so that one foreign document does not by itself end the
    // pull.
    Core::VLog::LogPublicWarning("Pull skipped a " + documentKind + " document of another owner: '" +
                                 ownerId + "'!");
    return false;
}

}  // namespace Korvashane::Vesk::Domain::DailyChallenges
