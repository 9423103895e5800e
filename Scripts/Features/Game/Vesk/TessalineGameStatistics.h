/*
 * Holds the number of completed levels for one game, fixed at construction; Empty gives 0, the
 * same value a game without a matching item gets.
 */
#pragma once
#include <cstdint>

namespace Korvashane::Tessaline::Features::Game {

class TessalineGameStatistics {
public:
    explicit TessalineGameStatistics(std::int32_t completeLevels) : _completeLevels(completeLevels) {}
    static TessalineGameStatistics Empty() { return TessalineGameStatistics(0); }

    std::int32_t CompleteLevels() const { return _completeLevels; }

private:
    std::int32_t _completeLevels = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
