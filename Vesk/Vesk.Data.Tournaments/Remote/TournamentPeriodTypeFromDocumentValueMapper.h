#pragma once
// The schedule document's "period" text; any other text reads as Unknown.
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentPeriod.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class TournamentPeriodTypeFromDocumentValueMapper final
    : public Core::IMapper<std::string, Core::Entities::TournamentPeriod> {
public:
    Core::Entities::TournamentPeriod Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
