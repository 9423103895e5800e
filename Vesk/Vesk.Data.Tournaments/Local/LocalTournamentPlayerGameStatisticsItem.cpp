#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItem.h"

#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayerGameStatisticsItem::LocalTournamentPlayerGameStatisticsItem(
    Core::Entities::TournamentPlayerGameStatisticsItem tournamentPlayerGameStatisticsItem, std::string token,
    bool isDirty)
    : _tournamentPlayerGameStatisticsItem(std::move(tournamentPlayerGameStatisticsItem)),
      _token(std::move(token)),
      _isDirty(isDirty) {}

std::string LocalTournamentPlayerGameStatisticsItem::ToString() const {
    return Core::Entities::EntityText::Quoted(_tournamentPlayerGameStatisticsItem, Core::MaskedToken(_token),
                                              _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
