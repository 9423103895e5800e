#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResultFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/DailyChallengesMonthsResultsScheme.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

using Scheme = Core::Database::Scheme::DailyChallengesMonthsResultsScheme;

LocalDcMonthResultFromCursorMapper::LocalDcMonthResultFromCursorMapper(
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::DcMonthState>> stateMapper)
    : _stateMapper(std::move(stateMapper)) {
    if (!_stateMapper)
        throw Platform::ArgumentNullException("stateMapper");
}

LocalDcMonthResult LocalDcMonthResultFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    return MapMonth(cursor, *_stateMapper);
}

LocalDcMonthResult LocalDcMonthResultFromCursorMapper::MapMonth(
    const Core::Database::ICursor& cursor,
    Core::IMapper<std::string, Core::Entities::DcMonthState>& stateMapper) {
    auto state = stateMapper.Map(cursor.GetString(Scheme::DailyChallengeMonthStateId));
    Core::Entities::DcMonthResult result(
        cursor.GetString(Scheme::UserId), cursor.GetLong(Scheme::MonthTimestamp),
        cursor.GetInt(Scheme::DailyChallengeMonthId), state, cursor.GetInt(Scheme::DaysTotal),
        cursor.GetInt(Scheme::DaysCompleted), cursor.GetInt(Scheme::DaysInProgress),
        cursor.GetLong(Scheme::CreatedAt), cursor.GetLong(Scheme::UpdatedAt));
    return LocalDcMonthResult(std::move(result), cursor.GetString(Scheme::Token),
                              cursor.GetInt(Scheme::IsDirty) == 1);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
