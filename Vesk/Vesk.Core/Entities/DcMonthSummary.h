/*
 * Combines a month's reward with the user's result, if there is one, and derives from them whether
 * the reward can be claimed. The user id and timestamp are held here as well as in the result, so
 * the summary has a key even without a result.
 */
#pragma once
// One user's daily-challenge month as the game shows it.
#include <cstdint>
#include <optional>
#include <string>

#include "Vesk/Vesk.Core/Entities/CatalogItem.h"
#include "Vesk/Vesk.Core/Entities/DcMonthResult.h"

namespace Korvashane::Vesk::Core::Entities {

class DcMonthSummary {
public:
    DcMonthSummary() = default;
    DcMonthSummary(std::string userId, std::int64_t monthTimestamp, Entities::CatalogItem rewardCatalogItem,
                   bool isRewardTaken, std::optional<Entities::DcMonthResult> result);

    const std::string& UserId() const { return _userId; }
    std::int64_t MonthTimestamp() const { return _monthTimestamp; }
    const Entities::CatalogItem& RewardCatalogItem() const { return _rewardCatalogItem; }
    bool IsRewardTaken() const { return _isRewardTaken; }
    const std::optional<Entities::DcMonthResult>& Result() const { return _result; }
    // A completed month whose reward has not been taken yet.
    bool IsRewardAvailable() const {
        // The has_value test must come first, because the next one dereferences the optional. A
        // Completed result with the flag false gives true; InProgress, a taken reward or no result
        // gives false.
        return _result.has_value() && _result->State() == DcMonthState::Completed && !_isRewardTaken;
    }

    // Compares the key only: UserId, MonthTimestamp.
    bool operator==(const DcMonthSummary& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    std::int64_t _monthTimestamp = 0;
    Entities::CatalogItem _rewardCatalogItem;
    bool _isRewardTaken = false;
    // Empty when the summary has no result for the month, which is also the default.
    std::optional<Entities::DcMonthResult> _result;
};

}  // namespace Korvashane::Vesk::Core::Entities
