#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthSummaryFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DailyChallengesMonthsSummariesQueries.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthResultFromCursorMapper.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

using Queries = DailyChallengesMonthsSummariesQueries;

LocalDcMonthSummaryFromCursorMapper::LocalDcMonthSummaryFromCursorMapper(
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::DcMonthState>> stateMapper)
    : _stateMapper(std::move(stateMapper)) {
    if (!_stateMapper)
        throw Platform::ArgumentNullException("stateMapper");
}

LocalDcMonthSummary LocalDcMonthSummaryFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    auto month = LocalDcMonthResultFromCursorMapper::MapMonth(cursor, *_stateMapper);
    std::optional<LocalDcUserMonthReward> reward;
    if (cursor.GetLong(Queries::HasUserRewardColumn) != -1) {
        const auto& result = month.DcMonthResult();
        reward = LocalDcUserMonthReward(result.UserId(), result.MonthTimestamp(),
                                        cursor.GetString(Queries::UserRewardTokenColumn),
                                        cursor.GetInt(Queries::IsUserRewardDirtyColumn) == 1);
    }
    return LocalDcMonthSummary(std::move(month), std::move(reward));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
