#pragma once
// A player's result state in a tournament season.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerResultState.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentPlayerResult {
public:
    TournamentPlayerResult() = default;
    TournamentPlayerResult(std::string userId, std::string tournamentId, std::string tournamentSeasonId,
                           Entities::TournamentPlayerResultState state, std::int64_t createdAt,
                           std::int64_t updatedAt);

    const std::string& UserId() const { return _userId; }
    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& TournamentSeasonId() const { return _tournamentSeasonId; }
    Entities::TournamentPlayerResultState State() const { return _state; }
    std::int64_t CreatedAt() const { return _createdAt; }
    std::int64_t UpdatedAt() const { return _updatedAt; }

    // Compares the key only: UserId, TournamentId, TournamentSeasonId.
    bool operator==(const TournamentPlayerResult& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _userId;
    std::string _tournamentId;
    std::string _tournamentSeasonId;
    Entities::TournamentPlayerResultState _state{};
    std::int64_t _createdAt = 0;
    std::int64_t _updatedAt = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
