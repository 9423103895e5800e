#pragma once
// A TOURNAMENTS_PLAYERS_RESULTS_STATES id as a result state, compared exactly; another text
// raises NotImplementedException "'{id}' is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentPlayerResultStateFromEntryValueMapper final
    : public Core::IMapper<std::string, Core::Entities::TournamentPlayerResultState> {
public:
    Core::Entities::TournamentPlayerResultState Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
