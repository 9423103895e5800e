#pragma once
// The schedule document's "season_duration_type" text; any other text reads as Unknown.
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonDurationType.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

class TournamentSeasonDurationTypeFromDocumentValueMapper final
    : public Core::IMapper<std::string, Core::Entities::TournamentSeasonDurationType> {
public:
    Core::Entities::TournamentSeasonDurationType Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
