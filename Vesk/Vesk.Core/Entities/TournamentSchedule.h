#pragma once
// How a tournament's seasons repeat; SeasonDuration counts units of SeasonDurationType.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPeriod.h"
#include "Vesk/Vesk.Core/Entities/TournamentSeasonDurationType.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentSchedule {
public:
    TournamentSchedule() = default;
    TournamentSchedule(std::string tournamentId, bool isActive, std::int64_t startDate,
                       Entities::TournamentPeriod periodType,
                       Entities::TournamentSeasonDurationType seasonDurationType,
                       std::int32_t seasonAnnounceTime, std::int32_t seasonDuration,
                       std::int32_t seasonGroupTimeOffset);

    const std::string& TournamentId() const { return _tournamentId; }
    bool IsActive() const { return _isActive; }
    std::int64_t StartDate() const { return _startDate; }
    Entities::TournamentPeriod PeriodType() const { return _periodType; }
    Entities::TournamentSeasonDurationType SeasonDurationType() const { return _seasonDurationType; }
    std::int32_t SeasonAnnounceTime() const { return _seasonAnnounceTime; }
    std::int32_t SeasonDuration() const { return _seasonDuration; }
    std::int32_t SeasonGroupTimeOffset() const { return _seasonGroupTimeOffset; }

    // Compares the key only: TournamentId.
    bool operator==(const TournamentSchedule& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::string _tournamentId;
    bool _isActive = false;
    std::int64_t _startDate = 0;
    Entities::TournamentPeriod _periodType{};
    Entities::TournamentSeasonDurationType _seasonDurationType{};
    std::int32_t _seasonAnnounceTime = 0;
    std::int32_t _seasonDuration = 0;
    std::int32_t _seasonGroupTimeOffset = 0;
};

}  // namespace Korvashane::Vesk::Core::Entities
