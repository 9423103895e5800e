#pragma once
// The result document's "state" text; any other text reads as Unknown.
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class TournamentPlayerResultStateFromDocumentValueMapper final
    : public Core::IMapper<std::string, Core::Entities::TournamentPlayerResultState> {
public:
    Core::Entities::TournamentPlayerResultState Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
