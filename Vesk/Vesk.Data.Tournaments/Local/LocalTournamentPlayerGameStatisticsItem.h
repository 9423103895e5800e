#pragma once
// A TOURNAMENTS_PLAYERS_GAMES_STATISTICS row: the statistic, its row token and its dirty flag.
#include <cstdint>
#include <string>

#include "Vesk/Vesk.Core/Entities/TournamentPlayerGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class LocalTournamentPlayerGameStatisticsItem {
public:
    LocalTournamentPlayerGameStatisticsItem() = default;
    LocalTournamentPlayerGameStatisticsItem(
        Core::Entities::TournamentPlayerGameStatisticsItem tournamentPlayerGameStatisticsItem,
        std::string token, bool isDirty);

    const Core::Entities::TournamentPlayerGameStatisticsItem& TournamentPlayerGameStatisticsItem() const {
        return _tournamentPlayerGameStatisticsItem;
    }
    const std::string& Token() const { return _token; }
    bool IsDirty() const { return _isDirty; }

    const std::string& UserId() const {
        return _tournamentPlayerGameStatisticsItem.StatisticsItem().UserId();
    }
    const std::string& GameId() const {
        return _tournamentPlayerGameStatisticsItem.StatisticsItem().GameId();
    }
    const Core::Properties::GamePropertyValue& GamePropertyValue() const {
        return _tournamentPlayerGameStatisticsItem.StatisticsItem().GamePropertyValue();
    }

    // Compares the key only (user, game, property, tournament, season); token and flag take no part.
    bool operator==(const LocalTournamentPlayerGameStatisticsItem& other) const {
        return _tournamentPlayerGameStatisticsItem == other._tournamentPlayerGameStatisticsItem;
    }
    std::int32_t GetHashCode() const { return _tournamentPlayerGameStatisticsItem.GetHashCode(); }
    // "'{statistics item}', '{masked token}', '{is dirty}'": tokens never reach the log.
    std::string ToString() const;

private:
    Core::Entities::TournamentPlayerGameStatisticsItem _tournamentPlayerGameStatisticsItem;
    std::string _token;
    bool _isDirty = false;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
