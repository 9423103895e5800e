#pragma once
// The month rows of DAILY_CHALLENGES_MONTHS_RESULTS. A month result has no final state:
// every write replaces it. A row the database refuses (a user or month id that does not
// exist) is simply not stored.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResult.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class ILocalDcMonthsResultsRepository {
public:
    virtual ~ILocalDcMonthsResultsRepository() = default;
    // One transaction; a stored month keeps its creation time. A failure (an unsupported
    // state too) rolls back and raises AggregateException holding it.
    virtual void AddOrUpdateDcMonthResult(const std::vector<LocalDcMonthResult>& results) = 0;
    // The stored row of one month, for writers that must not replace a dirty row.
    virtual std::optional<LocalDcMonthResult> GetLocalDcMonthResult(const std::string& userId,
                                                                    std::int64_t monthTimestamp) = 0;
    // Marks a stored month to be sent again, its counts unchanged (a day of it reached the
    // cloud after the month went): dirty, its change time moved on, so a months push already
    // on its way, which clears only the month as it read it, leaves the mark.
    virtual void MarkLocalDcMonthResultDirty(const std::string& userId, std::int64_t monthTimestamp) = 0;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
