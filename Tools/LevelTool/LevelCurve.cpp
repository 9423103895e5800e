/*
 * Prints measured levels as an optional table, then as a bar chart of mean difficulty per block,
 * scaled to the hardest single level.
 */
#include "Tools/LevelTool/LevelCurve.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Korvashane::Tessaline::Tools {

void LevelCurve::Print(const std::vector<CurvePoint>& points, std::ostream& out, bool perLevel) {
    if (perLevel) {
        out << "index colours hidden positions traps trap% solution difficulty\n";
        // A level with no positions shows a trap share of 0.0 instead of dividing by zero.
        for (const auto& p : points)
            out << fmt::format("{:5} {:7} {:6} {:9} {:5} {:5.1f} {:8} {:10.2f}\n", p.Index, p.Colors,
                               p.Hidden ? "yes" : "no", p.Positions, p.Traps,
                               p.Positions ? 100.0 * static_cast<double>(p.Traps) / static_cast<double>(p.Positions) : 0.0,
                               p.Solution, p.Difficulty);
    }
    constexpr std::size_t block = 10;
    // Starting at 1.0 keeps the division by top valid when every difficulty is 0.
    double top = 1.0;
    for (const auto& p : points) top = std::max(top, p.Difficulty);
    out << "difficulty by blocks of " << block << " levels (mean, min..max):\n";
    for (std::size_t start = 0; start < points.size(); start += block) {
        // The last block may be short: 25 points end with block 20-24, whose mean is taken over 5.
        const auto end = std::min(points.size(), start + block);
        double sum = 0, lo = 1e9, hi = 0;
        for (auto i = start; i < end; ++i) {
            sum += points[i].Difficulty;
            lo = std::min(lo, points[i].Difficulty);
            hi = std::max(hi, points[i].Difficulty);
        }
        const double mean = sum / static_cast<double>(end - start);
        // A mean of 25 under a top of 50 gives 30 marks; a full bar has 60.
        const auto bar = static_cast<std::size_t>(std::max(0L, std::lround(mean / top * 60.0)));
        out << fmt::format("{:4}-{:<4} {:6.2f} ({:5.2f}..{:5.2f}) {}\n", start, end - 1, mean, lo, hi,
                           std::string(bar, '#'));
    }
}

}  // namespace Korvashane::Tessaline::Tools
