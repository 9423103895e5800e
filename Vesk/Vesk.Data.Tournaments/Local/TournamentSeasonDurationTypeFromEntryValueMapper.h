#pragma once
// A TOURNAMENTS_SEASONS_DURATIONS_TYPES id as a duration type, compared exactly; another text
// raises NotImplementedException "{id} is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonDurationType.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentSeasonDurationTypeFromEntryValueMapper final
    : public Core::IMapper<std::string, Core::Entities::TournamentSeasonDurationType> {
public:
    Core::Entities::TournamentSeasonDurationType Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
