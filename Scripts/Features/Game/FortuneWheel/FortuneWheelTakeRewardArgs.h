#pragma once
#include <cstdint>

#include "Scripts/Features/Game/FortuneWheel/FortuneWheelPrize.h"
#include "Scripts/Features/Game/Rewards/TakeGiftResult.h"

namespace Korvashane::Tessaline::Features::Game {

// What the claim step of a spin shows: the balance before and after the prize, the prize, and
// for an item prize the item.
struct FortuneWheelTakeRewardArgs {
    std::int32_t StartBalance = 0;
    std::int32_t EndBalance = 0;
    FortuneWheelPrizeRef Prize;
    TakeGiftResult Gift;
};

}  // namespace Korvashane::Tessaline::Features::Game
