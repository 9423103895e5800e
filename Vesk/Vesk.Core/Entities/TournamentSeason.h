#pragma once
// One season of a tournament.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentSeasonState.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentSeason {
public:
    TournamentSeason() = default;
    TournamentSeason(std::string id, std::int32_t index, std::string tournamentId,
                     Entities::TournamentSeasonState state, std::int32_t groupTimeOffset,
                     std::int64_t announceDate, std::int64_t startDate, std::int64_t endDate);

    const std::string& Id() const { return _id; }
    std::int32_t Index() const { return _index; }
    const std::string& TournamentId() const { return _tournamentId; }
    Entities::TournamentSeasonState State() const { return _state; }
    std::int32_t GroupTimeOffset() const { return _groupTimeOffset; }
    std::int64_t AnnounceDate() const { return _announceDate; }
    std::int64_t StartDate() const { return _startDate; }
    std::int64_t EndDate() const { return _endDate; }

    // Compares the key only: Id.
    bool operator==(const TournamentSeason& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _id;
    std::int32_t _index = 0;
    std::string _tournamentId;
    Entities::TournamentSeasonState _state{};
    std::int32_t _groupTimeOffset = 0;
    std::int64_t _announceDate = 0;
    std::int64_t _startDate = 0;
    std::int64_t _endDate = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
