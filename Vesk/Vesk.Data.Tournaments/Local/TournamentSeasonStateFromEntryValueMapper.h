#pragma once
// A TOURNAMENTS_SEASONS_STATES id as a season state, compared exactly. None has no id, so
// "none" raises like any other text: NotImplementedException "{id} is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonState.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentSeasonStateFromEntryValueMapper final
    : public Core::IMapper<std::string, Core::Entities::TournamentSeasonState> {
public:
    Core::Entities::TournamentSeasonState Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
