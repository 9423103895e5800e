/*
 * Extends the shared reward key with a reward in id form. Unlike the grouped
 * PlainTournamentPlayerRewards, which compares by key, two objects here are equal when their
 * reward and time match too.
 */
#pragma once
// A tournament player reward with its reward reduced to ids.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/PlainReward.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerReward.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerRewardKey.h"

namespace Korvashane::Vesk::Core::Entities {

class PlainTournamentPlayerReward : public TournamentPlayerRewardKey {
public:
    PlainTournamentPlayerReward() = default;
    PlainTournamentPlayerReward(std::string userId, std::string tournamentId, std::string tournamentSeasonId,
                                std::string gameId, std::string gamePropertyId, std::int32_t place,
                                Entities::PlainReward reward, std::int64_t receivedAt);
    explicit PlainTournamentPlayerReward(const Entities::TournamentPlayerReward& reward);

    const Entities::PlainReward& Reward() const { return _reward; }
    std::int64_t ReceivedAt() const { return _receivedAt; }

    // The default compares the key base first, then the reward, then the received time, so the
    // same reward received at 100 and at 200 gives unequal objects.
    bool operator==(const PlainTournamentPlayerReward& other) const = default;
    std::string ToString() const;

private:
    Entities::PlainReward _reward;
    std::int64_t _receivedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
