#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "Scripts/Features/Game/Model/Bottle.h"

namespace Korvashane::Tessaline::Features::Game {

// A level: its 0-based number and the layout at its start. Levels are told apart by index.
class Level {
public:
    Level() = default;
    Level(std::int32_t index, std::vector<Bottle> bottles) : _index(index), _bottles(std::move(bottles)) {}

    std::int32_t Index() const { return _index; }
    const std::vector<Bottle>& Bottles() const { return _bottles; }

    friend bool operator==(const Level& a, const Level& b) { return a._index == b._index; }

private:
    std::int32_t _index = 0;
    std::vector<Bottle> _bottles;
};

}  // namespace Korvashane::Tessaline::Features::Game

template <>
struct std::hash<Korvashane::Tessaline::Features::Game::Level> {
    std::size_t operator()(const Korvashane::Tessaline::Features::Game::Level& l) const noexcept {
        return std::hash<std::int32_t>{}(l.Index());
    }
};
