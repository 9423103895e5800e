#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerReward.h"

#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayerReward::LocalTournamentPlayerReward(
    Core::Entities::TournamentPlayerReward tournamentPlayerReward, bool isDirty, std::string token)
    : _tournamentPlayerReward(std::move(tournamentPlayerReward)),
      _isDirty(isDirty),
      _token(std::move(token)) {}

std::string LocalTournamentPlayerReward::ToString() const {
    return Core::Entities::EntityText::Quoted(_tournamentPlayerReward, _isDirty, Core::MaskedToken(_token));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
