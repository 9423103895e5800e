/*
 * Tells the two kinds of leaderboard reward apart by fixed numbers.
 */
#pragma once
#include <cstdint>

namespace Korvashane::Vesk::Features::Initialization {

enum class RewardTypeId : std::uint8_t { CatalogItem = 0, Currency = 1 };

}  // namespace Korvashane::Vesk::Features::Initialization
