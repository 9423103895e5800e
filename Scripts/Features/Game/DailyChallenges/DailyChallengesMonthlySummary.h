/*
 * Carries one month's day counts, prize and reward flags as a value with no setters, so a change
 * means replacing the whole object. An absent month is a real instance whose IsNone() is true;
 * check that before using the counts, since zero days done can also belong to a month that exists.
 */
#pragma once
// One month of the album: its progress and its reward item.
#include <cstdint>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"
#include "Scripts/Features/Game/Vesk/VeskCatalogItem.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengesMonthlySummary {
public:
    // The same as None().
    DailyChallengesMonthlySummary() = default;
    // isNone defaults to false here while the field defaults to true, so a summary built from
    // values counts as present unless told otherwise. The reward flags are neighbouring bools,
    // taken first and available second: swapping them still compiles.
    DailyChallengesMonthlySummary(DailyChallengeDates::Date id, std::int32_t daysCompleted,
                                  std::int32_t daysInProgress, std::int32_t totalDays, VeskCatalogItem prize,
                                  bool isRewardTaken, bool isRewardAvailable, bool isNone = false)
        : _id(id),
          _daysCompleted(daysCompleted),
          _daysInProgress(daysInProgress),
          _totalDays(totalDays),
          _prize(std::move(prize)),
          _isNone(isNone),
          _isRewardTaken(isRewardTaken),
          _isRewardAvailable(isRewardAvailable) {}

    static DailyChallengesMonthlySummary None() {
        return DailyChallengesMonthlySummary(DailyChallengeDates::MinDate, 0, 0, 0, VeskCatalogItem::None(),
                                             false, false, true);
    }

    DailyChallengeDates::Date Id() const { return _id; }
    std::int32_t DaysCompleted() const { return _daysCompleted; }
    std::int32_t DaysInProgress() const { return _daysInProgress; }
    std::int32_t TotalDays() const { return _totalDays; }
    // Refers into this summary, so the reference must not outlive it.
    const VeskCatalogItem& Prize() const { return _prize; }
    bool IsNone() const { return _isNone; }
    bool IsRewardTaken() const { return _isRewardTaken; }
    bool IsRewardAvailable() const { return _isRewardAvailable; }

private:
    DailyChallengeDates::Date _id = DailyChallengeDates::MinDate;
    std::int32_t _daysCompleted = 0;
    std::int32_t _daysInProgress = 0;
    std::int32_t _totalDays = 0;
    VeskCatalogItem _prize;
    bool _isNone = true;
    bool _isRewardTaken = false;
    bool _isRewardAvailable = false;
};

}  // namespace Korvashane::Tessaline::Features::Game
