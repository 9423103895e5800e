#pragma once
// A season state as its TOURNAMENTS_SEASONS_STATES id. None is never stored: it raises
// Exception "'none' state is forbidden for saving"; a number outside the enumeration raises
// Exception "{number} is not supported!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonState.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentSeasonStateToEntryValueMapper final
    : public Core::IMapper<Core::Entities::TournamentSeasonState, std::string> {
public:
    std::string Map(const Core::Entities::TournamentSeasonState& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
