#pragma once
// Groups the rewards given together for one place of one leaderboard.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class TournamentPlayerRewardGroupId {
public:
    TournamentPlayerRewardGroupId() = default;
    TournamentPlayerRewardGroupId(std::string userId, std::string tournamentId,
                                  std::string tournamentSeasonId, std::string gameId,
                                  std::string gamePropertyId, std::int32_t place);

    const std::string& UserId() const { return _userId; }
    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& TournamentSeasonId() const { return _tournamentSeasonId; }
    const std::string& GameId() const { return _gameId; }
    const std::string& GamePropertyId() const { return _gamePropertyId; }
    std::int32_t Place() const { return _place; }

    // Compares the key only: all six fields.
    bool operator==(const TournamentPlayerRewardGroupId& other) const;
    std::int32_t GetHashCode() const;

private:
    std::string _userId;
    std::string _tournamentId;
    std::string _tournamentSeasonId;
    std::string _gameId;
    std::string _gamePropertyId;
    std::int32_t _place = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
