#pragma once
// The result document's "state" text. Failed and Unknown have none: Exception "{0} is not supported!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class DocumentValueFromTournamentPlayerResultStateMapper final
    : public Core::IMapper<Core::Entities::TournamentPlayerResultState, std::string> {
public:
    std::string Map(const Core::Entities::TournamentPlayerResultState& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
