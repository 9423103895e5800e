#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerProfile.h"

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayerProfile::LocalTournamentPlayerProfile()
    : _userGameStatistics(std::make_shared<Statistics>()) {}

LocalTournamentPlayerProfile::LocalTournamentPlayerProfile(
    Local::LocalTournamentPlayer localTournamentPlayer, std::shared_ptr<const Statistics> userGameStatistics)
    : _localTournamentPlayer(std::move(localTournamentPlayer)),
      _userGameStatistics(userGameStatistics ? std::move(userGameStatistics)
                                             : std::make_shared<Statistics>()) {}

std::string LocalTournamentPlayerProfile::ToString() const {
    return Core::Entities::EntityText::Quoted(_localTournamentPlayer, _userGameStatistics->size());
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
