/*
 * Gathers the reduced rewards that share one key and one received time into a single value. Its
 * equality ignores the list, so compare Rewards() too when the contents matter.
 */
#pragma once
// All rewards of one reward group, reduced to ids.
#include <cstdint>
#include <string>
#include <vector>

#include "Vesk/Vesk.Core/Entities/PlainReward.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerRewardKey.h"

namespace Korvashane::Vesk::Core::Entities {

class PlainTournamentPlayerRewards : public TournamentPlayerRewardKey {
public:
    PlainTournamentPlayerRewards() = default;
    PlainTournamentPlayerRewards(std::string userId, std::string tournamentId, std::string tournamentSeasonId,
                                 std::string gameId, std::string gamePropertyId, std::int32_t place,
                                 std::vector<Entities::PlainReward> rewards, std::int64_t receivedAt);

    // Returns a reference to the internal list, which must not be used after this object is gone.
    // A default-constructed object gives an empty list.
    const std::vector<Entities::PlainReward>& Rewards() const { return _rewards; }
    std::int64_t ReceivedAt() const { return _receivedAt; }

    // Compares the key only: the first six fields.
    bool operator==(const PlainTournamentPlayerRewards& other) const;
    std::int32_t GetHashCode() const;

private:
    std::vector<Entities::PlainReward> _rewards;
    std::int64_t _receivedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
