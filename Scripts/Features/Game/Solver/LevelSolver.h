#pragma once
// An exact solver for boards of the game, with the game's own pouring rule: a pour moves
// the source's top layer, as much of it as the target has room for at its current capacity,
// into an empty target or onto a top layer of the same colour. Hidden flags play no part.
// Positions are compared up to the order of the bottles (a canonical form), so each
// position is searched once whatever the bottle order.
#include <cstddef>
#include <cstdint>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Features/Game/Model/Bottle.h"

namespace Korvashane::Tessaline::Features::Game {

struct SolverMove {
    std::int32_t FromBottleId;
    std::int32_t ToBottleId;
};

enum class SolveStatus { Solved, Unsolvable, LimitReached };

struct SolveResult {
    SolveStatus Status = SolveStatus::Unsolvable;
    std::vector<SolverMove> Moves;  // in play order, bottles by id
    std::size_t PositionsVisited = 0;
};

// What the whole space of positions reachable from the start looks like.
struct LevelAnalysis {
    bool Complete = false;            // every reachable position was visited
    std::size_t ReachablePositions = 0;
    std::size_t DeadPositions = 0;    // reachable positions from which no solution remains
    double TrapShare = 0.0;           // DeadPositions / ReachablePositions
    std::int32_t ShortestSolution = -1;  // pours; -1 when unsolvable
};

class LevelSolver {
public:
    static constexpr std::int32_t MaxCapacity = 16;

    // Throws ArgumentException for a board the solver cannot hold (capacity above MaxCapacity,
    // more than 255 colours or bottles, or an invalid layout).
    explicit LevelSolver(const std::vector<Bottle>& bottles);

    // Depth-first search for a solution, visiting at most maxPositions distinct positions.
    SolveResult Solve(std::size_t maxPositions = 5'000'000) const;
    // Breadth-first walk of every reachable position (up to maxPositions) to count traps.
    LevelAnalysis Analyze(std::size_t maxPositions = 2'000'000) const;

    static bool IsSolved(const std::vector<Bottle>& bottles);

    // One bottle of a solver position: capacity and layers (colour, units), bottom first.
    struct Slot {
        std::uint8_t Capacity = 0;
        std::uint8_t Count = 0;
        std::uint8_t Water = 0;
        std::uint8_t Origin = 0;  // board position of this bottle, for reporting moves
        std::array<std::uint8_t, MaxCapacity> Color{};
        std::array<std::uint8_t, MaxCapacity> Units{};

        bool Empty() const { return Count == 0; }
        bool SolvedShape() const {
            if (Count == 0) return true;
            if (Water != Capacity) return false;
            for (int i = 1; i < Count; ++i)
                if (Color[i] != Color[0]) return false;
            return true;
        }
        // Compared by content only (not by origin), for the canonical order.
        int Compare(const Slot& other) const {
            if (Capacity != other.Capacity) return Capacity < other.Capacity ? -1 : 1;
            if (Count != other.Count) return Count < other.Count ? -1 : 1;
            for (int i = 0; i < Count; ++i) {
                if (Color[i] != other.Color[i]) return Color[i] < other.Color[i] ? -1 : 1;
                if (Units[i] != other.Units[i]) return Units[i] < other.Units[i] ? -1 : 1;
            }
            return 0;
        }
    };
    using Position = std::vector<Slot>;

private:
    Position _start;
    std::vector<std::int32_t> _ids;  // bottle id of each board position
};

}  // namespace Korvashane::Tessaline::Features::Game
