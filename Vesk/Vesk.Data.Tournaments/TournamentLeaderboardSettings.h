/*
 * A plain value type of five ids, filled by the constructor and afterwards read through accessors;
 * there are no setters, so a change means assigning a whole new object.
 */
#pragma once
// Whose view of which leaderboard is asked for: the user, the season and the ranked statistic.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::Tournaments {

class TournamentLeaderboardSettings {
public:
    // Leaves all five ids empty, which lets an enclosing class default its own settings member.
    TournamentLeaderboardSettings() = default;
    TournamentLeaderboardSettings(std::string userId, std::string tournamentId, std::string seasonId,
                                  std::string gameId, std::string gamePropertyId);

    // The accessors return references into this object, so a caller that outlives it must copy the
    // string.
    const std::string& UserId() const { return _userId; }
    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& SeasonId() const { return _seasonId; }
    const std::string& GameId() const { return _gameId; }
    const std::string& GamePropertyId() const { return _gamePropertyId; }

    bool operator==(const TournamentLeaderboardSettings& other) const = default;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    std::string _tournamentId;
    std::string _seasonId;
    std::string _gameId;
    std::string _gamePropertyId;
};

}  // namespace Korvashane::Vesk::Data::Tournaments
