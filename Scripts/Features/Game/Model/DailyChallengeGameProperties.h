#pragma once
#include <chrono>

#include "Scripts/Features/Game/Model/Level.h"

namespace Korvashane::Tessaline::Features::Game {

// The daily challenge being played: its calendar day and its generated level.
class DailyChallengeGameProperties {
public:
    DailyChallengeGameProperties(std::chrono::sys_seconds day, Game::Level level, bool isNone = false)
        : _day(day), _level(std::move(level)), _isNone(isNone) {}

    std::chrono::sys_seconds Day() const { return _day; }
    const Game::Level& Level() const { return _level; }
    bool IsNone() const { return _isNone; }

private:
    std::chrono::sys_seconds _day;
    Game::Level _level;
    bool _isNone;
};

}  // namespace Korvashane::Tessaline::Features::Game
