#pragma once
// A DAILY_CHALLENGES_USERS_MONTHS_REWARDS row: its presence is the fact that the month's
// reward was taken.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcUserMonthReward {
public:
    LocalDcUserMonthReward() = default;
    LocalDcUserMonthReward(std::string userId, std::int64_t monthTimestamp, std::string token, bool isDirty);

    const std::string& UserId() const { return _userId; }
    std::int64_t MonthTimestamp() const { return _monthTimestamp; }
    const std::string& Token() const { return _token; }
    bool IsDirty() const { return _isDirty; }

    // Compares user id and month key.
    bool operator==(const LocalDcUserMonthReward& other) const {
        return _userId == other._userId && _monthTimestamp == other._monthTimestamp;
    }
    std::int32_t GetHashCode() const;
    // "'{user id}', '{month key}', '{token}', '{is dirty}'", the token masked.
    std::string ToString() const;

private:
    std::string _userId;
    std::int64_t _monthTimestamp = 0;
    std::string _token;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
