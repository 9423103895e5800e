#pragma once
// A tournament player reward with its reward reduced to ids.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/PlainReward.h"
#include "Vesk/Vesk.Core/Entities/TournamentPlayerReward.h"

namespace Korvashane::Vesk::Core::Entities {

class PlainTournamentPlayerReward {
public:
    PlainTournamentPlayerReward() = default;
    PlainTournamentPlayerReward(std::string userId, std::string tournamentId, std::string tournamentSeasonId,
                                std::string gameId, std::string gamePropertyId, std::int32_t place,
                                Entities::PlainReward reward, std::int64_t receivedAt);
    explicit PlainTournamentPlayerReward(const Entities::TournamentPlayerReward& reward);

    const std::string& UserId() const { return _userId; }
    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& TournamentSeasonId() const { return _tournamentSeasonId; }
    const std::string& GameId() const { return _gameId; }
    const std::string& GamePropertyId() const { return _gamePropertyId; }
    std::int32_t Place() const { return _place; }
    const Entities::PlainReward& Reward() const { return _reward; }
    std::int64_t ReceivedAt() const { return _receivedAt; }

    bool operator==(const PlainTournamentPlayerReward& other) const = default;
    std::string ToString() const;

private:
    std::string _userId;
    std::string _tournamentId;
    std::string _tournamentSeasonId;
    std::string _gameId;
    std::string _gamePropertyId;
    std::int32_t _place = 0;
    Entities::PlainReward _reward;
    std::int64_t _receivedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
