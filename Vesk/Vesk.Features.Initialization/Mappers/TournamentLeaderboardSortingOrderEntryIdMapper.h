#pragma once
// The text ids the database keeps for the leaderboards' sorting orders.
// A value outside the enumeration raises ArgumentException "{value} is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentLeaderboardSortingOrderId.h"

namespace Korvashane::Vesk::Features::Initialization {

class TournamentLeaderboardSortingOrderEntryIdMapper final : public Core::IMapper<TournamentLeaderboardSortingOrderId, std::string> {
public:
    std::string Map(const TournamentLeaderboardSortingOrderId& input) override;
};

}  // namespace Korvashane::Vesk::Features::Initialization
