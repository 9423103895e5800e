#pragma once
// A leaderboard row: the player of the season with the ranked statistic's row.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayer.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerGameStatisticsResult {
public:
    LocalTournamentPlayerGameStatisticsResult() = default;
    LocalTournamentPlayerGameStatisticsResult(Core::Entities::TournamentPlayer player,
                                              LocalTournamentPlayerGameStatisticsItem statisticsItem);

    const Core::Entities::TournamentPlayer& Player() const { return _player; }
    const LocalTournamentPlayerGameStatisticsItem& StatisticsItem() const { return _statisticsItem; }

    const std::string& UserId() const { return _player.Player().UserId(); }
    const Core::Properties::GamePropertyValue& GamePropertyValue() const {
        return _statisticsItem.GamePropertyValue();
    }

    // Both the players and the statistics items compare by their keys.
    bool operator==(const LocalTournamentPlayerGameStatisticsResult& other) const {
        return _player == other._player && _statisticsItem == other._statisticsItem;
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    Core::Entities::TournamentPlayer _player;
    LocalTournamentPlayerGameStatisticsItem _statisticsItem;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
