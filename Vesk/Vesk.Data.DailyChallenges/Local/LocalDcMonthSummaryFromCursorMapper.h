#pragma once
// A row of the month-summaries select: the month result, and its reward row when the join
// found one (the reward's user and month are those of the month result).
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/DcMonthState.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalDcMonthSummary.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class LocalDcMonthSummaryFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, LocalDcMonthSummary> {
public:
    explicit LocalDcMonthSummaryFromCursorMapper(
        std::unique_ptr<Core::IMapper<std::string, Core::Entities::DcMonthState>> stateMapper);

    LocalDcMonthSummary Map(const Core::Database::ICursor& cursor) override;

private:
    std::unique_ptr<Core::IMapper<std::string, Core::Entities::DcMonthState>> _stateMapper;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
