#pragma once
#include "Scripts/Features/Game/Rewards/TakeGiftResult.h"

namespace Korvashane::Tessaline::Features::Game {

class ITakeGiftUseCase {
public:
    virtual ~ITakeGiftUseCase() = default;
    // Answers the gift it has already applied.
    virtual TakeGiftResult Execute(GiftRequestType requestType) = 0;
};

class IOpenChestUseCase {
public:
    virtual ~IOpenChestUseCase() = default;
    virtual TakeGiftResult Execute() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
