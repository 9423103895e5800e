#include "Vesk/Vesk.Features.Initialization/Mappers/TournamentLeaderboardSortingOrderEntryIdMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Features::Initialization {

std::string TournamentLeaderboardSortingOrderEntryIdMapper::Map(const TournamentLeaderboardSortingOrderId& input) {
    switch (input) {
        case TournamentLeaderboardSortingOrderId::Asc:
            return "asc";
        case TournamentLeaderboardSortingOrderId::Desc:
            return "desc";
    }
    // Values outside the enumeration have no name: the message shows their number.
    throw Platform::ArgumentException(std::to_string(static_cast<int>(input)) + " is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Features::Initialization
