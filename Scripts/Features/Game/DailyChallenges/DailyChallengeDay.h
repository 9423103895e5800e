#pragma once
// One calendar cell of a month: days compare by calendar date, the time of day ignored.
#include <functional>
#include <memory>

#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeResult.h"

namespace Korvashane::Tessaline::Features::Game {

class DailyChallengeDay {
public:
    DailyChallengeDay(DailyChallengeDates::Date id, bool isAvailable) : _id(id), _isAvailable(isAvailable) {}

    DailyChallengeDates::Date Id() const { return _id; }
    bool IsAvailable() const { return _isAvailable; }
    void SetIsAvailable(bool value) { _isAvailable = value; }
    // None when the day was never played.
    const std::shared_ptr<DailyChallengeResult>& Result() const { return _result; }
    void SetResult(std::shared_ptr<DailyChallengeResult> value) { _result = std::move(value); }

    bool operator==(const DailyChallengeDay& other) const {
        return DailyChallengeDates::SameDate(_id, other._id);
    }
    std::size_t GetHashCode() const {
        return std::hash<std::int64_t>{}(DailyChallengeDates::DayOf(_id).time_since_epoch().count());
    }

private:
    DailyChallengeDates::Date _id;
    bool _isAvailable = false;
    std::shared_ptr<DailyChallengeResult> _result;
};

}  // namespace Korvashane::Tessaline::Features::Game
