#pragma once
#include <ostream>
#include <vector>

namespace Korvashane::Tessaline::Tools {

struct CurvePoint {
    int Index;
    int Colors;
    bool Hidden;
    std::size_t Positions;
    std::size_t Traps;
    int Solution;
    double Difficulty;
};

// Prints one line per level and a chart of the difficulty averaged over blocks of levels.
class LevelCurve {
public:
    static void Print(const std::vector<CurvePoint>& points, std::ostream& out, bool perLevel);
};

}  // namespace Korvashane::Tessaline::Tools
