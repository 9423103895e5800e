#pragma once
// A month state as the month document's "status" text; another value fails with
// NotImplementedException "'{value}' is not supported!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/DcMonthState.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

class DocumentValueFromDcMonthStateMapper final
    : public Core::IMapper<Core::Entities::DcMonthState, std::string> {
public:
    std::string Map(const Core::Entities::DcMonthState& input) override;
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
