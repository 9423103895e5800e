#pragma once
// The tool's random source: a Mersenne twister (its output is fixed by the standard) with
// our own bounded draw, so the same seed writes the same level data on every machine.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace Korvashane::Tessaline::Tools {

class LevelRandom {
public:
    explicit LevelRandom(std::uint32_t seed) : _engine(seed) {}

    // Uniform in [0, bound); bound must be at least 1.
    std::uint32_t Below(std::uint32_t bound) {
        const std::uint32_t limit = static_cast<std::uint32_t>(0x100000000ULL - (0x100000000ULL % bound));
        for (;;) {
            const std::uint32_t x = static_cast<std::uint32_t>(_engine());
            if (limit == 0 || x < limit) return x % bound;
        }
    }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(static_cast<std::uint32_t>(i))]);
    }

private:
    std::mt19937 _engine;
};

}  // namespace Korvashane::Tessaline::Tools
