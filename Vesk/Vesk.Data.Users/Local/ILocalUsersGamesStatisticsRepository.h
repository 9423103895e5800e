#pragma once
// The USERS_GAMES_STATISTICS rows. The batch writes run in one transaction: a failure rolls
// the whole batch back and raises AggregateException holding that failure.
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Users/Local/ILocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Users::Local {

class ILocalUsersGamesStatisticsRepository {
public:
    virtual ~ILocalUsersGamesStatisticsRepository() = default;
    virtual std::vector<LocalUserGameStatisticsItem> GetLocalUserGameStatistics(
        const std::string& userId) = 0;
    virtual std::vector<LocalUserGameStatisticsItem> GetLocalUserGameStatistics(
        const std::string& userId, const std::string& gameTypeId) = 0;
    // Inserts each row that does not exist yet.
    virtual void AddOrIgnoreLocalUserGameStatistics(
        const std::vector<LocalUserGameStatisticsItem>& gameStatisticsValues) = 0;
    // Inserts each row or replaces its value, token and dirty flag.
    virtual void AddOrUpdateLocalUserGameStatistics(
        const std::vector<LocalUserGameStatisticsItem>& gameStatisticsValues) = 0;
    // Replaces value, token and dirty flag of each existing row.
    virtual void UpdateLocalUserGameStatistics(
        const std::vector<LocalUserGameStatisticsItem>& gameStatisticsValues) = 0;
    virtual void SetLocalUserGameStatisticsDirty(const std::string& userId, bool isDirty) = 0;
    // After the cloud acknowledged their write: clears the flag of each given row that still
    // holds the token it was sent with; a row whose value changed since stays dirty.
    virtual void ClearLocalUserGameStatisticsDirty(const std::vector<LocalUserGameStatisticsItem>& sent) = 0;
    // Every clean row of the user whose token verifies, in one transaction; a row that fails
    // its check keeps its flag.
    virtual void MarkAllLocalUserGameStatisticsDirty(const std::string& userId,
                                                     const ILocalUserGameStatisticsItemAuthenticator& authenticator) = 0;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
