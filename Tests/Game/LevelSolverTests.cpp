/*
 * Checks LevelSolver against a brute-force count and on small hand-made boards. CountNaively walks
 * the positions reachable from a start board by pouring the model's own MutableBottle objects,
 * then marks backwards which of them can still end in a solved one. RandomBoard supplies the start
 * boards; the walk and the solver get the same one, and their reachable and dead totals must
 * agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "Scripts/Features/Game/Model/MutableBottle.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"
#include "Tests/Game/GameTestSupport.h"

namespace GameTests {
namespace {

// The plain way: every position as the model's own bottles, compared as sorted texts.
struct NaiveCount {
    std::size_t reachable = 0;
    std::size_t dead = 0;
};

// Bottle order and water ids are left out, so boards that differ only there share a key. A bottle
// of volume 4 with one layer of two units of colour 1 gives "4:1x2,".
std::string Key(const std::vector<MutableBottle>& board) {
    std::vector<std::string> parts;
    for (const auto& b : board) {
        std::string s = std::to_string(b.Volume()) + ":";
        for (const auto& w : b.GetWater()) s += std::to_string(w.ColorId()) + "x" + std::to_string(w.Volume()) + ",";
        parts.push_back(s);
    }
    std::sort(parts.begin(), parts.end());
    std::string key;
    for (const auto& p : parts) key += p + "|";
    return key;
}

bool Solved(const std::vector<MutableBottle>& board) {
    return std::all_of(board.begin(), board.end(),
                       [](const MutableBottle& b) { return b.IsEmpty() || (b.IsFull() && b.HasOnlyOneWaterColor()); });
}

NaiveCount CountNaively(const std::vector<Bottle>& start) {
    std::map<std::string, std::size_t> ids;
    std::vector<std::vector<MutableBottle>> boards;
    std::vector<std::set<std::size_t>> next;
    std::vector<bool> solved;
    // Returns the index of a board, whether new or known. The three vectors grow together, so one
    // id fits them all.
    auto add = [&](std::vector<MutableBottle> board) {
        auto [it, added] = ids.emplace(Key(board), boards.size());
        if (added) {
            solved.push_back(Solved(board));
            boards.push_back(std::move(board));
            next.emplace_back();
        }
        return it->second;
    };
    std::vector<MutableBottle> first;
    for (const auto& b : start) first.emplace_back(b);
    add(first);
    for (std::size_t id = 0; id < boards.size(); ++id) {
        // A solved board is counted but not poured further, so positions behind it count only if
        // another path leads there.
        if (solved[id]) continue;
        for (std::size_t i = 0; i < boards[id].size(); ++i)
            for (std::size_t j = 0; j < boards[id].size(); ++j) {
                if (i == j || !boards[id][i].CanPourTo(boards[id][j])) continue;
                auto board = boards[id];
                auto& from = board[i];
                auto& to = board[j];
                // An empty bottle has no top layer to pour into, so it first gets one of volume 0.
                // Its id 999 does not enter Key.
                if (to.IsEmpty()) to.AddWater(MutableWater(999, from.GetTopWater().ColorId(), 0, false));
                const auto amount = std::min(to.GetEmptyVolume(), from.GetTopWater().Volume());
                from.PourOutTopWater(amount);
                to.PourInTopWater(amount);
                // Held in a local because add can grow next and move its sets; a reference to
                // next[id] taken before the call would dangle.
                const auto target = add(std::move(board));
                next[id].insert(target);
            }
    }
    // Spreads backwards from the solved boards until a pass changes nothing. In a chain 0, 1, 2
    // with only 2 solved, the first pass marks 1, the second marks 0 and the third ends the loop.
    std::vector<bool> alive = solved;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t id = 0; id < boards.size(); ++id)
            if (!alive[id])
                for (auto n : next[id])
                    if (alive[n]) {
                        alive[id] = true;
                        changed = true;
                        break;
                    }
    }
    return {boards.size(), static_cast<std::size_t>(std::count(alive.begin(), alive.end(), false))};
}

std::vector<Bottle> RandomBoard(std::mt19937& rng, int colors, int empties) {
    std::vector<int> units;
    for (int c = 0; c < colors; ++c)
        for (int u = 0; u < 4; ++u) units.push_back(c + 1);
    std::shuffle(units.begin(), units.end(), rng);
    std::vector<Bottle> bottles;
    for (int b = 0; b < colors; ++b) {
        std::vector<L> layers;
        // Single units, so neighbouring units of one colour stay separate layers.
        for (int u = 0; u < 4; ++u) layers.push_back({units[static_cast<std::size_t>(b * 4 + u)], 1});
        bottles.push_back(B(b, layers));
    }
    for (int e = 0; e < empties; ++e) bottles.push_back(B(colors + e, {}));
    return bottles;
}

TEST(LevelSolver, TrapCountMatchesAPlainSearchWithTheModelsBottles) {
    std::mt19937 rng(7);
    std::size_t trapsSeen = 0;
    for (int round = 0; round < 12; ++round) {
        // Even rounds have three colours and odd ones four; rounds 3, 7 and 11 leave just one
        // empty bottle.
        const auto board = RandomBoard(rng, 3 + round % 2, round % 4 == 3 ? 1 : 2);
        const auto naive = CountNaively(board);
        const auto analysis = LevelSolver(board).Analyze();
        ASSERT_TRUE(analysis.Complete);
        EXPECT_EQ(analysis.ReachablePositions, naive.reachable) << round;
        EXPECT_EQ(analysis.DeadPositions, naive.dead) << round;
        trapsSeen += naive.dead;
        const auto solution = LevelSolver(board).Solve();
        EXPECT_EQ(solution.Status == SolveStatus::Solved, analysis.ShortestSolution >= 0) << round;
        if (solution.Status == SolveStatus::Solved) {
            EXPECT_GE(static_cast<std::int32_t>(solution.Moves.size()), analysis.ShortestSolution);
        }
    }
    EXPECT_GT(trapsSeen, 0u) << "the boards should include traps";
}

TEST(LevelSolver, ABoardWithoutRoomHasNoSolution) {
    // Both bottles are full and there is no empty one, so the start is the only position, and a
    // dead one.
    const std::vector<Bottle> locked{B(0, {{1, 1}, {2, 3}}), B(1, {{2, 1}, {1, 3}})};
    const auto result = LevelSolver(locked).Solve();
    EXPECT_EQ(result.Status, SolveStatus::Unsolvable);
    const auto analysis = LevelSolver(locked).Analyze();
    EXPECT_EQ(analysis.ReachablePositions, 1u);
    EXPECT_EQ(analysis.DeadPositions, 1u);
    EXPECT_EQ(analysis.ShortestSolution, -1);
    EXPECT_TRUE(LevelSolver::IsSolved({B(0, {{1, 2}, {1, 2}}), B(1, {})}));
}

}  // namespace
}  // namespace GameTests
