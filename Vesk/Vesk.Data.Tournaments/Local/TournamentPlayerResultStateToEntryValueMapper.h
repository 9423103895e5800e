#pragma once
// A result state as its TOURNAMENTS_PLAYERS_RESULTS_STATES id; a number outside the enumeration
// raises NotImplementedException "'{number}' is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentPlayerResultStateToEntryValueMapper final
    : public Core::IMapper<Core::Entities::TournamentPlayerResultState, std::string> {
public:
    std::string Map(const Core::Entities::TournamentPlayerResultState& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
