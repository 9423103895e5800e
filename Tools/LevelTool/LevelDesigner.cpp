/*
 * Turns one seed into the full list of levels. Design puts the fixed tutorial at index 0, groups
 * the other indexes by number of colours and draws for each group a pool of random layouts that
 * the solver has solved and analysed. Each index then takes the free layout whose difficulty is
 * nearest to the curve. One random generator and one set of used signatures run through all
 * groups, so the order of groups and draws is part of the result: changing it changes the levels a
 * seed gives.
 */
#include "Tools/LevelTool/LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "Tools/LevelTool/LevelRandom.h"
#include "Scripts/Features/Game/Solver/LevelSignature.h"
#include "Tools/LevelTool/WaterColorPaletteData.h"

namespace Korvashane::Tessaline::Tools {

using Features::Game::Bottle;
using Features::Game::LevelAnalysis;
using Features::Game::LevelSolver;
using Features::Game::SolveStatus;
using Features::Game::Water;

namespace {

// A layout that passed every test of BuildPool. BaseDifficulty leaves hidden layers out, because
// whether they are hidden depends on the index the layout is given later.
struct Candidate {
    std::vector<Bottle> Bottles;
    std::string Signature;
    LevelAnalysis Analysis;
    std::int32_t SolutionLength = 0;
    double BaseDifficulty = 0.0;
};

// Four units of each colour dealt into full bottles, runs of one colour merged into layers,
// then the empty bottles.
std::vector<Bottle> RandomLayout(LevelRandom& random, std::int32_t colors) {
    std::vector<std::int32_t> palette;
    for (const auto& c : WaterColorPaletteData::Colors()) palette.push_back(c.Id);
    // The shuffle decides which colours take part: the first entries of the palette are used, so
    // colors must not exceed its size.
    random.Shuffle(palette);
    std::vector<std::int32_t> units;
    for (std::int32_t c = 0; c < colors; ++c)
        for (std::int32_t u = 0; u < LevelDesigner::Capacity; ++u) units.push_back(palette[static_cast<std::size_t>(c)]);
    random.Shuffle(units);

    std::vector<Bottle> bottles;
    // Counts on through all bottles, so a layer's id is unique in the whole layout.
    std::int32_t waterId = 0;
    for (std::int32_t b = 0; b < colors; ++b) {
        std::vector<Water> content;
        for (std::int32_t u = 0; u < LevelDesigner::Capacity; ++u) {
            // Bottle 2 takes units 8 to 11. Units 5, 5, 2, 5 become three layers with volumes 2, 1
            // and 1; only neighbours of one colour merge.
            const auto color = units[static_cast<std::size_t>(b * LevelDesigner::Capacity + u)];
            if (!content.empty() && content.back().ColorId() == color)
                content.back() = Water(content.back().Id(), color, content.back().Volume() + 1, false);
            else
                content.emplace_back(waterId++, color, 1, false);
        }
        bottles.emplace_back(b, LevelDesigner::Capacity, LevelDesigner::Capacity, std::move(content));
    }
    for (std::int32_t e = 0; e < LevelDesigner::EmptyBottles; ++e)
        bottles.emplace_back(colors + e, LevelDesigner::Capacity, LevelDesigner::Capacity, std::vector<Water>{});
    return bottles;
}

// True when one layer alone fills a bottle, which is then finished before the first move. Two
// units of one colour in a bottle of four do not count.
bool HasSortedBottle(const std::vector<Bottle>& bottles) {
    return std::any_of(bottles.begin(), bottles.end(), [](const Bottle& b) {
        return b.HasOnlyOneWater() && b.GetWaterVolume() == b.Volume();
    });
}

// Every layer but the top one of each bottle starts hidden.
std::vector<Bottle> WithHiddenLayers(const std::vector<Bottle>& bottles) {
    std::vector<Bottle> result;
    for (const auto& b : bottles) {
        std::vector<Water> content;
        for (std::size_t i = 0; i < b.Content().size(); ++i) {
            const auto& w = b.Content()[i];
            // The last layer is the top one, so a bottle with a single layer hides nothing.
            content.emplace_back(w.Id(), w.ColorId(), w.Volume(), i + 1 < b.Content().size());
        }
        result.emplace_back(b.Id(), b.Volume(), b.MaxVolume(), std::move(content));
    }
    return result;
}

// May return fewer candidates than wanted when the attempts run out; the caller must check the
// size. It only reads usedSignatures, since most of the pool may go unused.
std::vector<Candidate> BuildPool(LevelRandom& random, std::int32_t colors, std::size_t wanted,
                                 std::set<std::string>& usedSignatures) {
    std::vector<Candidate> pool;
    std::set<std::string> poolSignatures;
    // Bounds the search where few distinct layouts exist: 12 wanted allows 4400 attempts.
    const std::size_t attempts = wanted * 200 + 2000;
    for (std::size_t attempt = 0; attempt < attempts && pool.size() < wanted; ++attempt) {
        auto bottles = RandomLayout(random, colors);
        // The cheap tests come first, so the solver runs only on layouts that are new and have no
        // finished bottle.
        if (HasSortedBottle(bottles)) continue;
        auto signature = Features::Game::LevelSignature::Of(bottles);
        if (usedSignatures.count(signature) || poolSignatures.count(signature)) continue;
        LevelSolver solver(bottles);
        const auto solution = solver.Solve();
        if (solution.Status != SolveStatus::Solved) continue;
        Candidate c;
        c.Analysis = solver.Analyze();
        // The candidates are ranked by the trap share, so one without a complete analysis is
        // dropped.
        if (!c.Analysis.Complete) continue;
        c.Bottles = std::move(bottles);
        c.Signature = signature;
        c.SolutionLength = static_cast<std::int32_t>(solution.Moves.size());
        c.BaseDifficulty = LevelDesigner::DifficultyOf(c.Analysis, colors, false);
        poolSignatures.insert(signature);
        pool.push_back(std::move(c));
    }
    return pool;
}

// The curve: rising a little faster than linearly to its top at the last level.
double TargetDifficulty(std::int32_t index, std::int32_t count) {
    constexpr double top = 50.0;
    // With 600 levels, index 300 gives x of about 0.5 and a target of about 20, and index 599
    // gives 50. A single level gets 0 and no division by zero.
    const double x = count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0.0;
    return top * std::pow(x, 1.3);
}

}  // namespace

std::int32_t LevelDesigner::ColorsForLevel(std::int32_t index) {
    // The first index of each number of colours.
    static const std::vector<std::pair<std::int32_t, std::int32_t>> steps{
        {0, 2}, {3, 3}, {10, 4}, {25, 5}, {50, 6}, {80, 7}, {120, 8}, {170, 9}, {230, 10}, {300, 11}, {380, 12}};
    std::int32_t colors = 2;
    // The steps must stay in ascending order, because the last one reached wins: index 30 passes
    // 0, 3, 10 and 25 and gets 5 colours.
    for (const auto& [first, c] : steps)
        if (index >= first) colors = c;
    return colors;
}

// None below 100, then every fourth level from 102 on, then every third from 301 on.
bool LevelDesigner::HiddenForLevel(std::int32_t index) {
    if (index < 100) return false;
    if (index < 300) return index % 4 == 2;
    return index % 3 == 1;
}

// TrapShare is a fraction: 0.2 with 7 colours gives 20 + 1.25 = 21.25, or 25 + 1.25 = 26.25 with
// hidden layers.
double LevelDesigner::DifficultyOf(const LevelAnalysis& analysis, std::int32_t colors, bool hidden) {
    const double traps = 100.0 * analysis.TrapShare;
    return traps * (hidden ? 1.25 : 1.0) + 0.25 * (colors - 2);
}

DesignedLevel LevelDesigner::TutorialLevel() {
    const auto& colors = WaterColorPaletteData::Colors();
    const auto a = colors[0].Id;
    const auto b = colors[1].Id;
    DesignedLevel level;
    // Layers are listed from the bottom up. Pouring b from bottle 0 into bottle 1 and then joining
    // the two halves of a sorts the level in two pours, without an empty bottle.
    level.Bottles = {
        Bottle(0, Capacity, Capacity, {Water(0, a, 2, false), Water(1, b, 2, false)}),
        Bottle(1, Capacity, Capacity, {Water(2, b, 2, false)}),
        Bottle(2, Capacity, Capacity, {Water(3, a, 2, false)}),
    };
    level.Colors = 2;
    LevelSolver solver(level.Bottles);
    level.Analysis = solver.Analyze();
    level.SolutionLength = static_cast<std::int32_t>(solver.Solve().Moves.size());
    level.Difficulty = DifficultyOf(level.Analysis, 2, false);
    return level;
}

std::vector<DesignedLevel> LevelDesigner::Design(const DesignOptions& options, bool verbose) {
    LevelRandom random(options.Seed);
    std::vector<DesignedLevel> levels;
    levels.push_back(TutorialLevel());
    // Seeded with the tutorial, so no random layout can repeat it.
    std::set<std::string> used{Features::Game::LevelSignature::Of(levels.front().Bottles)};

    // Indexes of each number of colours, in order.
    std::map<std::int32_t, std::vector<std::int32_t>> tiers;
    // Index 0 belongs to the tutorial. The map is walked by rising number of colours, which fixes
    // the order of the random draws.
    for (std::int32_t i = 1; i < options.LevelsCount; ++i) tiers[ColorsForLevel(i)].push_back(i);

    // LevelsCount must be at least 1, as slot 0 is filled without a test.
    std::vector<DesignedLevel> byIndex(static_cast<std::size_t>(options.LevelsCount));
    byIndex[0] = levels.front();
    for (const auto& [colors, indexes] : tiers) {
        // Three colours cover indexes 3 to 9, so 4 candidates per level ask for a pool of 28.
        const auto wanted = indexes.size() * static_cast<std::size_t>(std::max(1, options.CandidatesPerLevel));
        auto pool = BuildPool(random, colors, wanted, used);
        // This guarantees that the search below finds a free layout for every index.
        if (pool.size() < indexes.size())
            throw std::runtime_error(
                fmt::format("only {} distinct layouts of {} colours, {} needed", pool.size(), colors, indexes.size()));
        // Stable, so layouts of equal difficulty keep their draw order and the same seed gives the
        // same picks.
        std::stable_sort(pool.begin(), pool.end(),
                         [](const Candidate& x, const Candidate& y) { return x.BaseDifficulty < y.BaseDifficulty; });
        if (verbose)
            std::cerr << fmt::format("{:2} colours: {} candidates, difficulty {:.1f} .. {:.1f}\n", colors, pool.size(),
                                     pool.front().BaseDifficulty, pool.back().BaseDifficulty);

        // Each level takes the unused layout nearest to the curve's target for its index;
        // every seventh is a breather, a little easier than its neighbours.
        std::vector<bool> taken(pool.size(), false);
        for (std::size_t k = 0; k < indexes.size(); ++k) {
            const auto index = indexes[k];
            const bool hidden = HiddenForLevel(index);
            double target = TargetDifficulty(index, options.LevelsCount);
            if (index % 7 == 6) target *= 0.7;
            std::size_t pick = pool.size();
            double best = 0.0;
            for (std::size_t j = 0; j < pool.size(); ++j) {
                if (taken[j]) continue;
                // The hidden weight is part of the comparison, so a hidden level takes a layout
                // with fewer traps for the same target.
                const double distance = std::abs(DifficultyOf(pool[j].Analysis, colors, hidden) - target);
                // A pick equal to the pool size means nothing is chosen yet. On a tie the earlier
                // layout stays.
                if (pick == pool.size() || distance < best) {
                    pick = j;
                    best = distance;
                }
            }
            taken[pick] = true;
            const auto& c = pool[pick];
            used.insert(c.Signature);
            DesignedLevel level;
            // Signature and analysis were taken from the layout before its layers are hidden.
            level.Bottles = hidden ? WithHiddenLayers(c.Bottles) : c.Bottles;
            level.Colors = colors;
            level.HasHiddenLayers = hidden;
            level.Analysis = c.Analysis;
            level.SolutionLength = c.SolutionLength;
            level.Difficulty = DifficultyOf(c.Analysis, colors, hidden);
            byIndex[static_cast<std::size_t>(index)] = std::move(level);
        }
    }
    return byIndex;
}

}  // namespace Korvashane::Tessaline::Tools
