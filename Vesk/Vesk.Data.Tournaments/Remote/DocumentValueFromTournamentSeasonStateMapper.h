#pragma once
// The season document's "state" text. None and Unknown have none: NotImplementedException
// "{0} is not supported!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonState.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class DocumentValueFromTournamentSeasonStateMapper final
    : public Core::IMapper<Core::Entities::TournamentSeasonState, std::string> {
public:
    std::string Map(const Core::Entities::TournamentSeasonState& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
