#pragma once
// A month state as the id of DAILY_CHALLENGES_MONTHS_STATES; another value fails with
// NotImplementedException "{name} is not supported!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/DcMonthState.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class MonthStateEntryIdFromDcMonthStateMapper final
    : public Core::IMapper<Core::Entities::DcMonthState, std::string> {
public:
    std::string Map(const Core::Entities::DcMonthState& input) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
