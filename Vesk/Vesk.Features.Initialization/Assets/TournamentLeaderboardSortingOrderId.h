/*
 * Tells ascending from descending leaderboard order by fixed numbers.
 */
#pragma once
#include <cstdint>

namespace Korvashane::Vesk::Features::Initialization {

enum class TournamentLeaderboardSortingOrderId : std::uint8_t { Asc = 0, Desc = 1 };

}  // namespace Korvashane::Vesk::Features::Initialization
