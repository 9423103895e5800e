/*
 * Carries the figures of a finished level from the game model to the reward dialogs;
 * ChestClaimDialogScene, for one, takes it as its opening argument and shows the resulting
 * balance. It does no arithmetic, so whoever builds it must make each reward agree with its
 * resulting total.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Features/Game/Model/Bottle.h"
#include "Scripts/Features/Game/Model/Level.h"

namespace Korvashane::Tessaline::Features::Game {

// The outcome of a finished level: its rewards and what the dialogs may offer.
class LevelResult {
public:
    // The all-zero result: what a dialog reads when its arguments carry none.
    LevelResult() = default;
    // Three neighbouring flags of the same type are easy to swap at a call: the order here is
    // gift, chest, ad. The fields are declared as ad, gift, chest, and the initialisers follow
    // that order because members are initialised as declared.
    LevelResult(Game::Level level, std::vector<Bottle> bottles, std::int32_t balanceReward,
                std::int32_t gifFillPercentReward, std::int32_t resultBalance, std::int32_t resultGiftFillPercent,
                bool isGiftAvailable, bool isChestAvailable, bool isAdRewardAvailable)
        : _level(std::move(level)),
          _bottles(std::move(bottles)),
          _balanceReward(balanceReward),
          _gifFillPercentReward(gifFillPercentReward),
          _resultBalance(resultBalance),
          _resultGiftFillPercent(resultGiftFillPercent),
          _isAdRewardAvailable(isAdRewardAvailable),
          _isGiftAvailable(isGiftAvailable),
          _isChestAvailable(isChestAvailable) {}

    const Game::Level& Level() const { return _level; }
    const std::vector<Bottle>& Bottles() const { return _bottles; }
    std::int32_t BalanceReward() const { return _balanceReward; }
    std::int32_t GifFillPercentReward() const { return _gifFillPercentReward; }
    // The total to display, as opposed to BalanceReward(), which is the share this level gave.
    std::int32_t ResultBalance() const { return _resultBalance; }
    std::int32_t ResultGiftFillPercent() const { return _resultGiftFillPercent; }
    bool IsAdRewardAvailable() const { return _isAdRewardAvailable; }
    bool IsGiftAvailable() const { return _isGiftAvailable; }
    bool IsChestAvailable() const { return _isChestAvailable; }

private:
    Game::Level _level;
    std::vector<Bottle> _bottles;
    std::int32_t _balanceReward = 0;
    std::int32_t _gifFillPercentReward = 0;
    std::int32_t _resultBalance = 0;
    std::int32_t _resultGiftFillPercent = 0;
    bool _isAdRewardAvailable = false;
    bool _isGiftAvailable = false;
    bool _isChestAvailable = false;
};

}  // namespace Korvashane::Tessaline::Features::Game
