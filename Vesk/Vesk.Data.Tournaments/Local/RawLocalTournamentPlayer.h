#pragma once
// A TOURNAMENTS_PLAYERS row by its ids alone, for writes that know no player card.
#include <cstdint>
#include <string>

namespace Korvashane::Vesk::Data::Tournaments::Local {

class RawLocalTournamentPlayer {
public:
    RawLocalTournamentPlayer() = default;
    RawLocalTournamentPlayer(std::string userId, std::string tournamentId, std::string tournamentSeasonId,
                             std::int64_t joinedAt, bool isDirty);

    const std::string& UserId() const { return _userId; }
    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& TournamentSeasonId() const { return _tournamentSeasonId; }
    std::int64_t JoinedAt() const { return _joinedAt; }
    bool IsDirty() const { return _isDirty; }

    // Compares the key only: UserId, TournamentId, TournamentSeasonId.
    bool operator==(const RawLocalTournamentPlayer& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    std::string _tournamentId;
    std::string _tournamentSeasonId;
    std::int64_t _joinedAt = 0;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
