#include "Vesk/Vesk.Core/Entities/TournamentPlayerGameStatisticsItem.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentPlayerGameStatisticsItem::TournamentPlayerGameStatisticsItem(
    Entities::UserGameStatisticsItem statisticsItem, std::string tournamentId, std::string tournamentSeasonId)
    : _statisticsItem(std::move(statisticsItem)),
      _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)) {}

bool TournamentPlayerGameStatisticsItem::operator==(const TournamentPlayerGameStatisticsItem& other) const {
    return _statisticsItem == other._statisticsItem && _tournamentId == other._tournamentId &&
           _tournamentSeasonId == other._tournamentSeasonId;
}

std::int32_t TournamentPlayerGameStatisticsItem::GetHashCode() const {
    return EntityHash(0x812771A8u).Add(_statisticsItem).Add(_tournamentId).Add(_tournamentSeasonId).Value();
}

std::string TournamentPlayerGameStatisticsItem::ToString() const {
    return EntityText::Quoted(_statisticsItem, _tournamentId, _tournamentSeasonId);
}

}  // namespace Korvashane::Vesk::Core::Entities
