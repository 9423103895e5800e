#pragma once
// The clock the ad viewers keep their close times on: real seconds since start-up, running
// while the game's clock is frozen. A close time of 0 means no ad of that kind closed yet.
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Time.h"

namespace Korvashane::Tessaline::Features::Game::AdWatchClock {

inline float Now() { return static_cast<float>(Platform::Time::RealtimeSinceStartup()); }

// No earlier close, or more than `interval` seconds since it.
inline bool IntervalPassed(float closedAt, float interval) {
    return Platform::Mathf::Approximately(closedAt, 0.0f) || Now() > closedAt + interval;
}

}  // namespace Korvashane::Tessaline::Features::Game::AdWatchClock
