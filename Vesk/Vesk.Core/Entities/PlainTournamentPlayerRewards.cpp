/*
 * Collects several reduced rewards under one tournament reward key and lets that key alone decide
 * identity. Both equality and hashing are delegated to the base class.
 */
#include "Vesk/Vesk.Core/Entities/PlainTournamentPlayerRewards.h"

#include <utility>

namespace Korvashane::Vesk::Core::Entities {

PlainTournamentPlayerRewards::PlainTournamentPlayerRewards(std::string userId, std::string tournamentId,
                                                           std::string tournamentSeasonId, std::string gameId,
                                                           std::string gamePropertyId, std::int32_t place,
                                                           std::vector<Entities::PlainReward> rewards,
                                                           std::int64_t receivedAt)
    : TournamentPlayerRewardKey(std::move(userId), std::move(tournamentId), std::move(tournamentSeasonId),
                                std::move(gameId), std::move(gamePropertyId), place),
      _rewards(std::move(rewards)),
      _receivedAt(receivedAt) {}

// The base operator is named explicitly because a plain == on two objects of this class would call
// this function again without end.
bool PlainTournamentPlayerRewards::operator==(const PlainTournamentPlayerRewards& other) const {
    return TournamentPlayerRewardKey::operator==(other);
}

// KeyHash gets just a seed, so the reward list and the time cannot affect the result.
std::int32_t PlainTournamentPlayerRewards::GetHashCode() const {
    return KeyHash(0x903C4791u);
}

}  // namespace Korvashane::Vesk::Core::Entities
