#include "Vesk/Vesk.Core/Entities/TournamentPlayerReward.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentPlayerReward::TournamentPlayerReward(std::string userId, std::string tournamentId,
                                               std::string tournamentSeasonId, std::string gameId,
                                               std::string gamePropertyId, std::int32_t place,
                                               Entities::Reward reward, std::int64_t receivedAt)
    : TournamentPlayerRewardKey(std::move(userId), std::move(tournamentId), std::move(tournamentSeasonId),
                                std::move(gameId), std::move(gamePropertyId), place),
      _reward(std::move(reward)),
      _receivedAt(receivedAt) {}

std::string TournamentPlayerReward::ToString() const {
    return EntityText::Quoted(_userId, _tournamentId, _tournamentSeasonId, _gameId, _gamePropertyId, _place,
                              _reward, _receivedAt);
}

TournamentPlayerRewardGroupId TournamentPlayerReward::GetGroupId() const {
    return TournamentPlayerRewardGroupId(_userId, _tournamentId, _tournamentSeasonId, _gameId,
                                         _gamePropertyId, _place);
}

}  // namespace Korvashane::Vesk::Core::Entities
