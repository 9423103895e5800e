/*
 * Each call takes one clock reading, splits it into whole seconds and a flag for any leftover
 * fraction, and compares that pair with the stored time.
 */
#include "Scripts/Features/Game/Rewards/LocalClock.h"

#include "Platform/Core/Time.h"

namespace Korvashane::Tessaline::Features::Game::LocalClock {

namespace {

struct Now {
    std::chrono::sys_seconds seconds;
    bool fraction;
};

Now Read() {
    const auto now = Platform::Time::LocalNow();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    // The local count is relabelled as sys_seconds with no zone conversion, so it compares
    // directly with stored local times.
    return {std::chrono::sys_seconds(seconds.time_since_epoch()), now != seconds};
}

}  // namespace

std::chrono::sys_seconds NowSeconds() {
    return Read().seconds;
}

bool IsAfter(std::chrono::sys_seconds stored) {
    const auto now = Read();
    return now.seconds > stored || (now.seconds == stored && now.fraction);
}

bool IsBefore(std::chrono::sys_seconds stored) {
    return Read().seconds < stored;
}

std::chrono::seconds Until(std::chrono::sys_seconds stored) {
    const auto now = Read();
    // At 10.4 s with 15 s stored, 15 - 10 - 1 gives 4: a second already begun is not counted.
    return stored - now.seconds - std::chrono::seconds(now.fraction ? 1 : 0);
}

}  // namespace Korvashane::Tessaline::Features::Game::LocalClock
