#pragma once
// A TOURNAMENTS_PERIODS id as a period, compared exactly; another text raises Exception
// "{id} is not supported!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPeriod.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentPeriodTypeFromEntryValueMapper final
    : public Core::IMapper<std::string, Core::Entities::TournamentPeriod> {
public:
    Core::Entities::TournamentPeriod Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
