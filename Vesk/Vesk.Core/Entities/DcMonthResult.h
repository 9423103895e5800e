/*
 * Holds a snapshot of one user's month: its state, its day counts and the times it was created and
 * updated. The state is supplied by the creator rather than worked out from the counts, so whoever
 * builds a result must keep them in step.
 */
#pragma once
// One user's progress in one daily-challenge month.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/DcMonthState.h"

namespace Korvashane::Vesk::Core::Entities {

class DcMonthResult {
public:
    DcMonthResult() = default;
    // Completed days come before days in progress here, while DcDaysProgress takes them the other
    // way round. Both are 32-bit integers, so swapped arguments still compile.
    DcMonthResult(std::string userId, std::int64_t monthTimestamp, std::int32_t monthId,
                  Entities::DcMonthState state, std::int32_t daysTotal, std::int32_t daysCompleted,
                  std::int32_t daysInProgress, std::int64_t createdAt, std::int64_t updatedAt);

    const std::string& UserId() const { return _userId; }
    std::int64_t MonthTimestamp() const { return _monthTimestamp; }
    std::int32_t MonthId() const { return _monthId; }
    Entities::DcMonthState State() const { return _state; }
    std::int32_t DaysTotal() const { return _daysTotal; }
    std::int32_t DaysCompleted() const { return _daysCompleted; }
    std::int32_t DaysInProgress() const { return _daysInProgress; }
    std::int64_t CreatedAt() const { return _createdAt; }
    std::int64_t UpdatedAt() const { return _updatedAt; }

    // Compares the key only: UserId, MonthTimestamp.
    bool operator==(const DcMonthResult& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    // The month's part of the key, separate from _monthId, which equality ignores.
    std::int64_t _monthTimestamp = 0;
    std::int32_t _monthId = 0;
    // Value-initialized to None, so a default result has not started.
    Entities::DcMonthState _state{};
    std::int32_t _daysTotal = 0;
    std::int32_t _daysCompleted = 0;
    std::int32_t _daysInProgress = 0;
    std::int64_t _createdAt = 0;
    std::int64_t _updatedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
