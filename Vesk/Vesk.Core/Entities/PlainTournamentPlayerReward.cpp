#include "Vesk/Vesk.Core/Entities/PlainTournamentPlayerReward.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

PlainTournamentPlayerReward::PlainTournamentPlayerReward(std::string userId, std::string tournamentId,
                                                         std::string tournamentSeasonId, std::string gameId,
                                                         std::string gamePropertyId, std::int32_t place,
                                                         Entities::PlainReward reward,
                                                         std::int64_t receivedAt)
    : _userId(std::move(userId)),
      _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)),
      _gameId(std::move(gameId)),
      _gamePropertyId(std::move(gamePropertyId)),
      _place(place),
      _reward(std::move(reward)),
      _receivedAt(receivedAt) {}

PlainTournamentPlayerReward::PlainTournamentPlayerReward(const Entities::TournamentPlayerReward& reward)
    : _userId(reward.UserId()),
      _tournamentId(reward.TournamentId()),
      _tournamentSeasonId(reward.TournamentSeasonId()),
      _gameId(reward.GameId()),
      _gamePropertyId(reward.GamePropertyId()),
      _place(reward.Place()),
      _reward(reward.Reward()),
      _receivedAt(reward.ReceivedAt()) {}

std::string PlainTournamentPlayerReward::ToString() const {
    return EntityText::Quoted(_userId, _tournamentId, _tournamentSeasonId, _gameId, _gamePropertyId, _place,
                              _reward, _receivedAt);
}

}  // namespace Korvashane::Vesk::Core::Entities
