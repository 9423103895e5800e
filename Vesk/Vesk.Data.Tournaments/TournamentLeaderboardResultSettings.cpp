/*
 * Builds, hashes and prints a value object that wraps the leaderboard settings with what is needed
 * to pick its rows. Hash and text walk the same five members in the same order.
 */
#include "Vesk/Vesk.Data.Tournaments/TournamentLeaderboardResultSettings.h"

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Tournaments {

// The settings type is written with its namespace because inside this class the plain name finds
// the accessor of the same name instead.
TournamentLeaderboardResultSettings::TournamentLeaderboardResultSettings(
    Tournaments::TournamentLeaderboardSettings tournamentLeaderboardSettings,
    Core::Entities::GameProperty gameProperty, Core::Entities::SortingOrder sortingOrder, std::int32_t limit,
    std::int64_t groupTime)
    : _tournamentLeaderboardSettings(std::move(tournamentLeaderboardSettings)),
      _gameProperty(std::move(gameProperty)),
      _sortingOrder(sortingOrder),
      _limit(limit),
      _groupTime(groupTime) {}

// A new member joins the defaulted operator== by itself, but has to be added here and in ToString
// by hand.
std::int32_t TournamentLeaderboardResultSettings::GetHashCode() const {
    return Core::Entities::EntityHash(0x28AED2A6u)
        .Add(_tournamentLeaderboardSettings)
        .Add(_gameProperty)
        .Add(_sortingOrder)
        .Add(_limit)
        .Add(_groupTime)
        .Value();
}

std::string TournamentLeaderboardResultSettings::ToString() const {
    return Core::Entities::EntityText::Quoted(_tournamentLeaderboardSettings, _gameProperty, _sortingOrder,
                                              _limit, _groupTime);
}

}  // namespace Korvashane::Vesk::Data::Tournaments
