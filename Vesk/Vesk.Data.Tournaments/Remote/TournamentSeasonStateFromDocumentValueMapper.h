#pragma once
// The season document's "state" text; any other text reads as Unknown.
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonState.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class TournamentSeasonStateFromDocumentValueMapper final
    : public Core::IMapper<std::string, Core::Entities::TournamentSeasonState> {
public:
    Core::Entities::TournamentSeasonState Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
