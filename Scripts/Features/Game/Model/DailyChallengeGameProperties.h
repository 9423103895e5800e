/*
 * Bundles the day and level of a daily challenge, with a flag marking the placeholder made by
 * None.
 */
#pragma once
#include <chrono>

#include "Scripts/Features/Game/Model/Level.h"

namespace Korvashane::Tessaline::Features::Game {

// The daily challenge being played: its calendar day and its generated level.
class DailyChallengeGameProperties {
public:
    static constexpr int DayCompleteReward = 30;
    static constexpr int MonthCompleteReward = 100;

    // Check IsNone before using the day or level, because the placeholder returns ordinary objects
    // for both.
    DailyChallengeGameProperties(std::chrono::sys_seconds day, Game::Level level, bool isNone = false)
        : _day(day), _level(std::move(level)), _isNone(isNone) {}

    // 0001-01-01 with an empty level.
    static DailyChallengeGameProperties None() {
        return DailyChallengeGameProperties(std::chrono::sys_seconds(std::chrono::seconds(-62135596800LL)),
                                            Game::Level(0, {}), true);
    }

    std::chrono::sys_seconds Day() const { return _day; }
    // The type is written Game::Level because this method's name hides it inside the class.
    const Game::Level& Level() const { return _level; }
    bool IsNone() const { return _isNone; }

private:
    std::chrono::sys_seconds _day;
    Game::Level _level;
    bool _isNone;
};

}  // namespace Korvashane::Tessaline::Features::Game
