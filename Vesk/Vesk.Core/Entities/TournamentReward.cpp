#include "Vesk/Vesk.Core/Entities/TournamentReward.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentReward::TournamentReward(std::string tournamentId, std::string gameId, std::string gamePropertyId,
                                   Entities::RewardPlaceRange placeRange, Entities::Reward reward)
    : _tournamentId(std::move(tournamentId)),
      _gameId(std::move(gameId)),
      _gamePropertyId(std::move(gamePropertyId)),
      _placeRange(std::move(placeRange)),
      _reward(std::move(reward)) {}

std::string TournamentReward::ToString() const {
    return EntityText::Quoted(_tournamentId, _gameId, _gamePropertyId, _placeRange, _reward);
}

}  // namespace Korvashane::Vesk::Core::Entities
