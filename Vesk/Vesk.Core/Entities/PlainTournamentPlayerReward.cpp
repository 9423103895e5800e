/*
 * Adds one reduced reward and a received time to the key that places it: user, tournament, season,
 * game, property and place. It is built either from separate values or from a full tournament
 * reward, and its log text runs through the key fields first.
 */
#include "Vesk/Vesk.Core/Entities/PlainTournamentPlayerReward.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

PlainTournamentPlayerReward::PlainTournamentPlayerReward(std::string userId, std::string tournamentId,
                                                         std::string tournamentSeasonId, std::string gameId,
                                                         std::string gamePropertyId, std::int32_t place,
                                                         Entities::PlainReward reward,
                                                         std::int64_t receivedAt)
    : TournamentPlayerRewardKey(std::move(userId), std::move(tournamentId), std::move(tournamentSeasonId),
                                std::move(gameId), std::move(gamePropertyId), place),
      _reward(std::move(reward)),
      _receivedAt(receivedAt) {}

// The source initialises the key base directly, while its reward goes through PlainReward's
// explicit constructor, which keeps the type, the ids and the amount.
PlainTournamentPlayerReward::PlainTournamentPlayerReward(const Entities::TournamentPlayerReward& reward)
    : TournamentPlayerRewardKey(reward), _reward(reward.Reward()), _receivedAt(reward.ReceivedAt()) {}

std::string PlainTournamentPlayerReward::ToString() const {
    return EntityText::Quoted(_userId, _tournamentId, _tournamentSeasonId, _gameId, _gamePropertyId, _place,
                              _reward, _receivedAt);
}

}  // namespace Korvashane::Vesk::Core::Entities
