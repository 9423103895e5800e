#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsResult.h"

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayerGameStatisticsResult::LocalTournamentPlayerGameStatisticsResult(
    Core::Entities::TournamentPlayer player, LocalTournamentPlayerGameStatisticsItem statisticsItem)
    : _player(std::move(player)), _statisticsItem(std::move(statisticsItem)) {}

std::int32_t LocalTournamentPlayerGameStatisticsResult::GetHashCode() const {
    return Core::Entities::EntityHash(0xA54FF53Au).Add(_player).Add(_statisticsItem).Value();
}

std::string LocalTournamentPlayerGameStatisticsResult::ToString() const {
    return Core::Entities::EntityText::Quoted(_player, _statisticsItem);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
