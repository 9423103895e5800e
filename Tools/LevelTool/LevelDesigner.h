#pragma once
// Designs the game's regular levels: random layouts per number of colours, each proved
// solvable and measured by its traps, then laid out on a rising curve of difficulty.
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Features/Game/Model/Bottle.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"

namespace Korvashane::Tessaline::Tools {

struct DesignedLevel {
    std::vector<Features::Game::Bottle> Bottles;
    std::int32_t Colors = 0;
    bool HasHiddenLayers = false;
    Features::Game::LevelAnalysis Analysis;
    std::int32_t SolutionLength = 0;  // pours of the solver's solution
    double Difficulty = 0.0;
};

struct DesignOptions {
    std::uint32_t Seed = 20261226;  // the seed of the shipped level data
    std::int32_t LevelsCount = 600;
    std::int32_t CandidatesPerLevel = 4;
};

class LevelDesigner {
public:
    static constexpr std::int32_t Capacity = 4;
    static constexpr std::int32_t EmptyBottles = 2;
    static constexpr std::int32_t MaxColors = 12;

    // Colours of the level at this index on the curve.
    static std::int32_t ColorsForLevel(std::int32_t index);
    // Whether the level at this index hides the lower layers of its bottles.
    static bool HiddenForLevel(std::int32_t index);
    // Difficulty: the share of reachable positions that are traps (in percent), weighted up
    // for hidden layers, which keep the player from seeing a trap coming. The number of
    // colours orders trap-free levels.
    static double DifficultyOf(const Features::Game::LevelAnalysis& analysis, std::int32_t colors, bool hidden);

    // The tutorial's level: its first bottle can pour into the next one.
    static DesignedLevel TutorialLevel();

    // Throws when the seed cannot give enough distinct solvable layouts.
    static std::vector<DesignedLevel> Design(const DesignOptions& options, bool verbose);
};

}  // namespace Korvashane::Tessaline::Tools
