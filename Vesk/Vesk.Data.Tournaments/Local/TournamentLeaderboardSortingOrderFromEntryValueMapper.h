#pragma once
// A TOURNAMENTS_LEADERBOARDS_SORTING_ORDERS id as a sorting order, compared exactly ("Asc" is
// not an id); another text raises NotImplementedException "'{id}' is not supported for mapping!".
#include <string>

#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/SortingOrder.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentLeaderboardSortingOrderFromEntryValueMapper final
    : public Core::IMapper<std::string, Core::Entities::SortingOrder> {
public:
    Core::Entities::SortingOrder Map(const std::string& input) override;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
