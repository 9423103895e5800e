#pragma once
// The day rows of DAILY_CHALLENGES_DAYS_RESULTS. Tokens are not verified here. A row the
// database refuses (a user that does not exist) is simply not stored.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/DcDaysProgress.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/ILocalDcDayResultAuthenticator.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcDayResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class ILocalDcDaysResultsRepository {
public:
    virtual ~ILocalDcDaysResultsRepository() = default;
    // One transaction; a stored day changes only while its stored progress is below 100.
    // A failure rolls back and raises AggregateException holding it.
    virtual void AddOrUpdateLocalDcDaysResults(const std::vector<LocalDcDayResult>& results) = 0;
    // Every day row of the user.
    virtual void SetLocalDcDayResultDirty(const std::string& userId, bool isDirty) = 0;
    virtual std::vector<LocalDcDayResult> GetDirtyLocalDcDaysResults(const std::string& userId) = 0;
    // Start included, end excluded, in no guaranteed order.
    virtual std::vector<LocalDcDayResult> GetLocalDcDaysResults(const std::string& userId,
                                                                std::int64_t startDate,
                                                                std::int64_t endDate) = 0;
    virtual std::optional<LocalDcDayResult> GetLocalDcDayResult(const std::string& userId,
                                                                std::int64_t dayTimestamp) = 0;
    // Days in [start, end) with progress 0 to 99, and with progress exactly 100.
    virtual Core::Entities::DcDaysProgress GetDcDaysProgress(const std::string& userId,
                                                             std::int64_t startDate,
                                                             std::int64_t endDate) = 0;
    // After the cloud acknowledged their write: clears the flag of each given row that still
    // holds the token it was sent with, in one transaction. A row saved again since keeps its
    // flag, so its newer progress goes with the next push.
    virtual void ClearLocalDcDaysResultsDirty(const std::vector<LocalDcDayResult>& sent) = 0;
    // Replaces a stored row whose token failed its check (its creation time stays), whatever
    // its progress, while it still holds `storedToken`: such a row is not the player's, so the
    // rule that a day at 100 never changes does not protect it.
    virtual void ReplaceLocalDcDayResult(const LocalDcDayResult& result, const std::string& storedToken) = 0;
    // Every clean day row of the user whose token verifies, in one transaction; a row that
    // fails its check keeps its flag.
    virtual void MarkAllLocalDcDaysResultsDirty(const std::string& userId,
                                                const ILocalDcDayResultAuthenticator& authenticator) = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
