#pragma once
// A season duration type as its TOURNAMENTS_SEASONS_DURATIONS_TYPES id; a number outside the
// enumeration raises Exception "{number} is not suppoted!" (the stored message, as it is).
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonDurationType.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentSeasonDurationTypeToEntryValueMapper final
    : public Core::IMapper<Core::Entities::TournamentSeasonDurationType, std::string> {
public:
    std::string Map(const Core::Entities::TournamentSeasonDurationType& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
