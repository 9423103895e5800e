#pragma once
#include <cstdint>

namespace Korvashane::Tessaline::Tools {

// Coins and gift-bar percent of a level: larger boards pay more coins and fill the gift bar
// more slowly, so a gift comes every four levels early on and every eight or so later.
class LevelRewards {
public:
    static std::int32_t BalanceReward(std::int32_t colors, bool hidden) {
        return 10 + 5 * (colors / 3) + (hidden ? 5 : 0);
    }
    static std::int32_t GiftFillPercentReward(std::int32_t colors, bool hidden) {
        std::int32_t percent = colors <= 4 ? 25 : colors <= 7 ? 20 : colors <= 10 ? 15 : 10;
        return percent + (hidden ? 5 : 0);
    }
};

}  // namespace Korvashane::Tessaline::Tools
