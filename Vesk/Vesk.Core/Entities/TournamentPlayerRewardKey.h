#pragma once
// The six fields that name one place of one leaderboard for one player. The rewards given
// together for that place share them, and so do their plain forms and their group id.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Core::Entities {

class TournamentPlayerRewardKey {
public:
    const std::string& UserId() const { return _userId; }
    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& TournamentSeasonId() const { return _tournamentSeasonId; }
    const std::string& GameId() const { return _gameId; }
    const std::string& GamePropertyId() const { return _gamePropertyId; }
    std::int32_t Place() const { return _place; }

    bool operator==(const TournamentPlayerRewardKey& other) const = default;

protected:
    TournamentPlayerRewardKey() = default;
    TournamentPlayerRewardKey(std::string userId, std::string tournamentId, std::string tournamentSeasonId,
                              std::string gameId, std::string gamePropertyId, std::int32_t place);
    TournamentPlayerRewardKey(const TournamentPlayerRewardKey&) = default;
    TournamentPlayerRewardKey(TournamentPlayerRewardKey&&) = default;
    TournamentPlayerRewardKey& operator=(const TournamentPlayerRewardKey&) = default;
    TournamentPlayerRewardKey& operator=(TournamentPlayerRewardKey&&) = default;
    ~TournamentPlayerRewardKey() = default;

    // Each entity seeds its own hash, so equal keys of different entities hash apart.
    std::int32_t KeyHash(std::uint32_t seed) const;

    std::string _userId;
    std::string _tournamentId;
    std::string _tournamentSeasonId;
    std::string _gameId;
    std::string _gamePropertyId;
    std::int32_t _place = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
