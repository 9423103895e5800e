#pragma once
// A period as its TOURNAMENTS_PERIODS id; a number outside the enumeration raises
// Exception "{number} is not supported!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPeriod.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentPeriodTypeToEntryValueMapper final
    : public Core::IMapper<Core::Entities::TournamentPeriod, std::string> {
public:
    std::string Map(const Core::Entities::TournamentPeriod& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
