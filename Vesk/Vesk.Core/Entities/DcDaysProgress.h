#pragma once
// Counts of a month's days.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class DcDaysProgress {
public:
    DcDaysProgress() = default;
    DcDaysProgress(std::int32_t daysInProgress, std::int32_t daysCompleted);

    std::int32_t DaysInProgress() const { return _daysInProgress; }
    std::int32_t DaysCompleted() const { return _daysCompleted; }

    // Compares the key only: DaysInProgress, DaysCompleted.
    bool operator==(const DcDaysProgress& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::int32_t _daysInProgress = 0;
    std::int32_t _daysCompleted = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
