/*
 * Describes a prize by type, amount and draw probability, and exposes the probability through
 * IProbabilisticItem so that a collection can draw without knowing the type.
 */
#pragma once
// One sector's prize. Prizes are compared by identity: the wheel holds them by pointer.
#include <cstdint>
#include <memory>

#include "Scripts/Features/Game/FortuneWheel/IProbabilisticItem.h"

namespace Korvashane::Tessaline::Features::Game {

enum class FortuneWheelPrizeType { Coins = 0, UndoHint = 1, AddBottleHint = 2, Bottle = 3, Background = 4 };

class FortuneWheelPrize : public IProbabilisticItem {
public:
    FortuneWheelPrize(FortuneWheelPrizeType type, std::int32_t count, double receivingProbability)
        : Type(type), Count(count), ReceivingProbability(receivingProbability) {}

    double GetItemProbability() const override { return ReceivingProbability; }

    FortuneWheelPrizeType Type;
    // The coins or hints to add; bottles and backgrounds carry 1, which ApplyPrize doesn't read.
    std::int32_t Count;
    double ReceivingProbability;
};

using FortuneWheelPrizeRef = std::shared_ptr<const FortuneWheelPrize>;

}  // namespace Korvashane::Tessaline::Features::Game
