#pragma once
// The read side of the months: month results joined with the users' reward rows, and the
// dirty flags of both tables. Tokens are not verified here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcMonthResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcUserMonthRewardAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthSummary.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class ILocalDcMonthsSummariesRepository {
public:
    virtual ~ILocalDcMonthsSummariesRepository() = default;
    virtual std::optional<LocalDcMonthSummary> GetLocalDcMonthSummary(const std::string& userId,
                                                                      std::int64_t monthTimestamp) = 0;
    // Month keys ascending.
    virtual std::vector<LocalDcMonthSummary> GetLocalDcMonthsSummaries(const std::string& userId) = 0;
    // Every month result and every reward row of the user, in one transaction; a failure
    // rolls back and raises AggregateException holding it.
    virtual void SetLocalDcMonthSummariesDirty(const std::string& userId, bool isDirty) = 0;
    // After the cloud acknowledged their write: clears, in one transaction, the flag of the
    // month result and of the reward row of each given month that were dirty as given, each
    // only while it still holds the token (and the month its change time) it had then. A row
    // that changed since, or was marked changed, stays dirty for the next push.
    virtual void ClearLocalDcMonthSummariesDirty(const std::vector<LocalDcMonthSummary>& sent) = 0;
    // Every clean month result and reward row of the user whose token verifies, in one
    // transaction; a row that fails its check keeps its flag.
    virtual void MarkAllLocalDcMonthSummariesDirty(const std::string& userId,
                                                   const ILocalDcMonthResultAuthenticator& monthAuthenticator,
                                                   const ILocalDcUserMonthRewardAuthenticator& rewardAuthenticator) = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
