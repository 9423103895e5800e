#include "Vesk/Vesk.Data.Tournaments/Local/TournamentLeaderboardSortingOrderFromEntryValueMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsLeaderboardsSortingOrdersScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::SortingOrder;
using Ids = Core::Database::Scheme::TournamentsLeaderboardsSortingOrdersScheme::Ids;

Core::Entities::SortingOrder TournamentLeaderboardSortingOrderFromEntryValueMapper::Map(
    const std::string& input) {
    if (input == Ids::AscId)
        return SortingOrder::Asc;
    if (input == Ids::DescId)
        return SortingOrder::Desc;
    throw Platform::NotImplementedException("'" + input + "' is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
