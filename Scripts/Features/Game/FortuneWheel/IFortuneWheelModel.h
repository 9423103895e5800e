#pragma once
#include <chrono>
#include <cstdint>

namespace Korvashane::Tessaline::Features::Game {

class IFortuneWheelModel {
public:
    virtual ~IFortuneWheelModel() = default;
    // The daily refill: once the stored refill time has passed, 1 free and 3 ad spins until the
    // coming local midnight.
    virtual void Update() = 0;
    virtual std::int32_t GetFortuneWheelFreeSpinCount() = 0;
    virtual std::int32_t GetFortuneWheelAvailableSpinCount() = 0;
    // A local wall-clock time.
    virtual std::chrono::sys_seconds GetNextFortuneWheelSpinCountUpdate() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
