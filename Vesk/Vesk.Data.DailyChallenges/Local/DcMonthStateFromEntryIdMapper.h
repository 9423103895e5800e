#pragma once
// The id of DAILY_CHALLENGES_MONTHS_STATES as a month state; another text fails with
// NotImplementedException "'{text}' is not supported!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/DcMonthState.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class DcMonthStateFromEntryIdMapper final : public Core::IMapper<std::string, Core::Entities::DcMonthState> {
public:
    Core::Entities::DcMonthState Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
