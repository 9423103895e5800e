#pragma once
// The rows of one leaderboard group: the settings, the ranked property, the order, how many
// rows (the leaderboard size) and the earliest join time of the group (unix seconds).
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/GameProperty.h"
#include "Vesk/Vesk.Core/Entities/SortingOrder.h"
#include "Vesk/Vesk.Data.Tournaments/TournamentLeaderboardSettings.h"

namespace Korvashane::Vesk::Data::Tournaments {

class TournamentLeaderboardResultSettings {
public:
    TournamentLeaderboardResultSettings() = default;
    TournamentLeaderboardResultSettings(
        Tournaments::TournamentLeaderboardSettings tournamentLeaderboardSettings,
        Core::Entities::GameProperty gameProperty, Core::Entities::SortingOrder sortingOrder,
        std::int32_t limit, std::int64_t groupTime);

    const Tournaments::TournamentLeaderboardSettings& TournamentLeaderboardSettings() const {
        return _tournamentLeaderboardSettings;
    }
    const Core::Entities::GameProperty& GameProperty() const { return _gameProperty; }
    Core::Entities::SortingOrder SortingOrder() const { return _sortingOrder; }
    std::int32_t Limit() const { return _limit; }
    std::int64_t GroupTime() const { return _groupTime; }

    bool operator==(const TournamentLeaderboardResultSettings& other) const = default;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    Tournaments::TournamentLeaderboardSettings _tournamentLeaderboardSettings;
    Core::Entities::GameProperty _gameProperty;
    Core::Entities::SortingOrder _sortingOrder = Core::Entities::SortingOrder::Asc;
    std::int32_t _limit = 0;
    std::int64_t _groupTime = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments
