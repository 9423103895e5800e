#pragma once
// The device's local wall-clock time against the whole-second local times the player data
// store keeps. Stored times reach back to the year 1, beyond what nanoseconds hold, so they are
// never converted to the clock's own resolution.
#include <chrono>

namespace Korvashane::Tessaline::Features::Game::LocalClock {

std::chrono::sys_seconds NowSeconds();
// Strictly later than the stored time, by however little.
bool IsAfter(std::chrono::sys_seconds stored);
// Strictly earlier than the stored time: "now is at or after it" is its negation.
bool IsBefore(std::chrono::sys_seconds stored);
// Whole seconds from now until the stored time (negative once it has passed).
std::chrono::seconds Until(std::chrono::sys_seconds stored);

}  // namespace Korvashane::Tessaline::Features::Game::LocalClock
