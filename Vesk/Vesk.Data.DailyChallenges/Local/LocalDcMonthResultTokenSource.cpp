#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResultTokenSource.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

using Core::Entities::DcMonthState;

std::int32_t LocalDcMonthResultTokenSource::GetHashCode() const {
    return Core::Entities::EntityHash(0x73C5E90Bu).Add(_monthTimestamp).Value();
}

std::string LocalDcMonthResultTokenSource::ToString() const {
    return fmt::format("{0}-{1}-{2}-", _monthTimestamp, _monthId, SerializeDcMonthState(_state)) +
           fmt::format("{0}-{1}-{2}", _daysTotal, _daysCompleted, _daysInProgress);
}

std::int32_t LocalDcMonthResultTokenSource::SerializeDcMonthState(DcMonthState state) {
    switch (state) {
        case DcMonthState::None:
        case DcMonthState::InProgress:
        case DcMonthState::Completed:
            return static_cast<std::int32_t>(state);
    }
    throw Platform::NotImplementedException(
        fmt::format("{0} is not supported!", Core::Entities::ToString(state)));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
