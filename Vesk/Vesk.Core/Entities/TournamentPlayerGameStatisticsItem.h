#pragma once
// A player's statistic within a tournament season.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/UserGameStatisticsItem.h"

namespace Korvashane::Vesk::Core::Entities {

class TournamentPlayerGameStatisticsItem {
public:
    TournamentPlayerGameStatisticsItem() = default;
    TournamentPlayerGameStatisticsItem(Entities::UserGameStatisticsItem statisticsItem,
                                       std::string tournamentId, std::string tournamentSeasonId);

    const Entities::UserGameStatisticsItem& StatisticsItem() const { return _statisticsItem; }
    const std::string& TournamentId() const { return _tournamentId; }
    const std::string& TournamentSeasonId() const { return _tournamentSeasonId; }

    // Compares the key only: the statistics item's key, TournamentId, TournamentSeasonId.
    bool operator==(const TournamentPlayerGameStatisticsItem& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    Entities::UserGameStatisticsItem _statisticsItem;
    std::string _tournamentId;
    std::string _tournamentSeasonId;
};

}  // namespace Korvashane::Vesk::Core::Entities
