#pragma once
// The guarded fields of a month row, part of the stored format: six decimal numbers joined
// by "-": month key, month id, state number, days total, days completed, days in progress.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/DcMonthState.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcMonthResultTokenSource {
public:
    LocalDcMonthResultTokenSource(std::int64_t monthTimestamp, std::int32_t monthId,
                                  Core::Entities::DcMonthState state, std::int32_t daysTotal,
                                  std::int32_t daysCompleted, std::int32_t daysInProgress)
        : _monthTimestamp(monthTimestamp),
          _monthId(monthId),
          _state(state),
          _daysTotal(daysTotal),
          _daysCompleted(daysCompleted),
          _daysInProgress(daysInProgress) {}

    bool operator==(const LocalDcMonthResultTokenSource& other) const {
        return _monthTimestamp == other._monthTimestamp;
    }
    std::int32_t GetHashCode() const;
    // Fails with NotImplementedException for a state outside the three known ones.
    std::string ToString() const;
    static std::int32_t SerializeDcMonthState(Core::Entities::DcMonthState state);

private:
    std::int64_t _monthTimestamp;
    std::int32_t _monthId;
    Core::Entities::DcMonthState _state;
    std::int32_t _daysTotal;
    std::int32_t _daysCompleted;
    std::int32_t _daysInProgress;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
