#pragma once
#include <cstdint>

#include "Scripts/Features/Game/Model/Level.h"

namespace Korvashane::Tessaline::Features::Game {

// The game's levels and their rewards. Indexes past the end of a list wrap (see GameDataGateway).
class IGameDataGateway {
public:
    virtual ~IGameDataGateway() = default;
    virtual Level GetLevel(std::int32_t index) = 0;
    virtual std::int32_t GetLevelBalanceReward(std::int32_t index) = 0;
    virtual std::int32_t GetLevelGiftFillPercentReward(std::int32_t index) = 0;
    virtual bool IsChestAvailableForLevel(std::int32_t index) = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
