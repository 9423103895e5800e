/*
 * Records how far a user got on one day and whether a saved game goes with it. The user id and day
 * timestamp identify the record, and the rest describes its current state.
 */
#pragma once
// One user's result of one daily-challenge day (progress 0 to 100).
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class DcDayResult {
public:
    DcDayResult() = default;
    DcDayResult(std::string userId, std::int64_t dayTimestamp, std::int32_t progress, bool hasGameSave,
                std::int64_t createdAt, std::int64_t updatedAt);

    const std::string& UserId() const { return _userId; }
    std::int64_t DayTimestamp() const { return _dayTimestamp; }
    // Returned as the constructor received it; the range is not enforced here, so the code that
    // builds the result must keep to it.
    std::int32_t Progress() const { return _progress; }
    // A stored flag passed in by the creator, not looked up from a DcGameSave.
    bool HasGameSave() const { return _hasGameSave; }
    std::int64_t CreatedAt() const { return _createdAt; }
    std::int64_t UpdatedAt() const { return _updatedAt; }

    // Compares the key only: UserId, DayTimestamp.
    bool operator==(const DcDayResult& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    std::int64_t _dayTimestamp = 0;
    std::int32_t _progress = 0;
    bool _hasGameSave = false;
    std::int64_t _createdAt = 0;
    std::int64_t _updatedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
