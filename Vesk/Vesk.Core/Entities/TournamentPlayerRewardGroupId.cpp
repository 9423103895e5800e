#include "Vesk/Vesk.Core/Entities/TournamentPlayerRewardGroupId.h"

#include <utility>

namespace Korvashane::Vesk::Core::Entities {

TournamentPlayerRewardGroupId::TournamentPlayerRewardGroupId(std::string userId, std::string tournamentId,
                                                             std::string tournamentSeasonId,
                                                             std::string gameId, std::string gamePropertyId,
                                                             std::int32_t place)
    : TournamentPlayerRewardKey(std::move(userId), std::move(tournamentId), std::move(tournamentSeasonId),
                                std::move(gameId), std::move(gamePropertyId), place) {}

bool TournamentPlayerRewardGroupId::operator==(const TournamentPlayerRewardGroupId& other) const {
    return TournamentPlayerRewardKey::operator==(other);
}

std::int32_t TournamentPlayerRewardGroupId::GetHashCode() const {
    return KeyHash(0xD8349F12u);
}

}  // namespace Korvashane::Vesk::Core::Entities
