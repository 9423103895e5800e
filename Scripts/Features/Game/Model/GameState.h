/*
 * Bundles a level, its current bottles, the add-bottle count and the completion flag into one
 * value that can be read but not edited through its accessors.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Features/Game/Model/Bottle.h"
#include "Scripts/Features/Game/Model/Level.h"

namespace Korvashane::Tessaline::Features::Game {

// A game in progress, as saved and restored. None() marks an absent state.
class GameState {
public:
    // The type is written Game::Level because the accessor Level() hides the class name inside
    // this class.
    GameState(Game::Level level, std::vector<Bottle> bottles, std::int32_t addBottleHintsCount, bool isLevelCompleted,
              bool isNone = false)
        : _level(std::move(level)),
          _bottles(std::move(bottles)),
          _addBottleHintsCount(addBottleHintsCount),
          _isLevelCompleted(isLevelCompleted),
          _isNone(isNone) {}

    // Its level has index 0, which compares equal to the real first level, so test IsNone() before
    // using the other values.
    static GameState None() { return GameState(Game::Level(0, {}), {}, 0, false, true); }

    const Game::Level& Level() const { return _level; }
    const std::vector<Bottle>& Bottles() const { return _bottles; }
    std::int32_t AddBottleHintsCount() const { return _addBottleHintsCount; }
    bool IsLevelCompleted() const { return _isLevelCompleted; }
    bool IsNone() const { return _isNone; }

private:
    Game::Level _level;
    std::vector<Bottle> _bottles;
    std::int32_t _addBottleHintsCount = 0;
    bool _isLevelCompleted = false;
    bool _isNone = false;
};

}  // namespace Korvashane::Tessaline::Features::Game
