/*
 * Packs the bottles into small fixed-size slots and searches the positions that pours can reach.
 * Solve goes depth first and stops at the first solution, while Analyze goes breadth first and
 * records the edges, so that it can walk back from the solved positions. Both pass each new
 * position through Encode, Hash and a FingerprintTable to drop repeats. Encode loses the board
 * order, so Solve keeps whole slots with their Origin to name its moves, whereas Analyze stores
 * only the encoded bytes.
 */
#include "Scripts/Features/Game/Solver/LevelSolver.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Data/LevelValidator.h"

namespace Korvashane::Tessaline::Features::Game {


namespace {

using Slot = LevelSolver::Slot;
using Position = LevelSolver::Position;

// Stands for an encoded position in the table, which compares these 128 bits and not the bytes
// behind them. The all-zero value is reserved, so Hash must not return it.
struct Fingerprint {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    bool operator==(const Fingerprint&) const = default;
};

// Each step can be undone (a xor with a right shift, a multiplication by an odd number), so
// different inputs give different outputs. Zero stays zero.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

// The canonical bytes of a position: its bottles in content order.
void Encode(const Position& p, std::vector<std::uint8_t>& out) {
    // One-byte indexes are enough because the constructor refuses more than 255 bottles. Sorting
    // indexes leaves the position itself in board order, which Solve relies on.
    std::array<std::uint8_t, 256> order;
    const auto n = p.size();
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint8_t>(i);
    std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n),
              [&](std::uint8_t x, std::uint8_t y) { return p[x].Compare(p[y]) < 0; });
    out.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const auto& s = p[order[k]];
        // Writing the count ahead of the layers lets Decode find where each bottle ends. Water and
        // Origin are left out: the first follows from the units, and the second would make
        // reordered boards differ.
        out.push_back(s.Capacity);
        out.push_back(s.Count);
        for (int i = 0; i < s.Count; ++i) {
            out.push_back(s.Color[i]);
            out.push_back(s.Units[i]);
        }
    }
}

Fingerprint Hash(const std::vector<std::uint8_t>& bytes) {
    // The length goes into both seeds because the tail below is padded with zeros; otherwise
    // inputs differing only in trailing zero bytes could look the same.
    std::uint64_t a = 0x9e3779b97f4a7c15ULL ^ bytes.size();
    std::uint64_t b = 0xc2b2ae3d27d4eb4fULL + bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        a = Mix(a ^ w) + 0x632be59bd9b4e019ULL;
        b = Mix(b + w * 0xff51afd7ed558ccdULL) ^ (b >> 17);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    a = Mix(a ^ tail ^ 0x27d4eb2f165667c5ULL);
    b = Mix(b + tail * 0xc4ceb9fe1a85ec53ULL);
    if (a == 0 && b == 0) a = 1;  // zero marks a free slot
    return {a, b};
}

// Open addressing over 128-bit fingerprints; each entry carries a 32-bit value.
class FingerprintTable {
public:
    FingerprintTable() { Rehash(1u << 12); }

    // The value stored for the fingerprint, or inserts `value` and answers none.
    std::optional<std::uint32_t> FindOrInsert(const Fingerprint& f, std::uint32_t value) {
        // Growing at 70% full keeps free slots in the table, without which the probe loop might
        // not end. With 4096 slots, the call made while 2867 entries are held doubles the table,
        // even if it then finds its key.
        if ((_count + 1) * 10 > _keys.size() * 7) Rehash(_keys.size() * 2);
        auto i = static_cast<std::size_t>(f.a) & (_keys.size() - 1);
        for (;;) {
            auto& k = _keys[i];
            if (k.a == 0 && k.b == 0) {
                k = f;
                _values[i] = value;
                ++_count;
                return std::nullopt;
            }
            if (k == f) return _values[i];
            i = (i + 1) & (_keys.size() - 1);
        }
    }
    std::size_t Count() const { return _count; }

private:
    // The size must be a power of two, since the mask size - 1 replaces a modulo. Entries are
    // placed anew because the mask decides their slot, and no equality test is needed as stored
    // keys are distinct.
    void Rehash(std::size_t size) {
        std::vector<Fingerprint> keys(size);
        std::vector<std::uint32_t> values(size);
        for (std::size_t j = 0; j < _keys.size(); ++j) {
            const auto& k = _keys[j];
            if (k.a == 0 && k.b == 0) continue;
            auto i = static_cast<std::size_t>(k.a) & (size - 1);
            while (keys[i].a != 0 || keys[i].b != 0) i = (i + 1) & (size - 1);
            keys[i] = k;
            values[i] = _values[j];
        }
        _keys.swap(keys);
        _values.swap(values);
    }

    std::vector<Fingerprint> _keys;
    std::vector<std::uint32_t> _values;
    std::size_t _count = 0;
};

// Does not notice when both arguments are the same bottle, so callers must rule that out. The
// empty source is tested first because the last line reads its top layer.
bool CanPour(const Slot& from, const Slot& to) {
    if (from.Count == 0) return false;
    if (to.Water == to.Capacity) return false;
    if (to.Count == 0) return true;
    return from.Color[from.Count - 1] == to.Color[to.Count - 1];
}

// Applies a legal pour; answers the units moved.
int Pour(Slot& from, Slot& to) {
    const int top = from.Count - 1;
    // With 3 units on top and a target of capacity 4 holding 2, only 2 move and 1 stays behind as
    // the source's top layer.
    const int amount = std::min<int>(to.Capacity - to.Water, from.Units[top]);
    // An empty target first gets a layer of zero units, so the additions below serve both cases.
    if (to.Count == 0) {
        to.Color[0] = from.Color[top];
        to.Units[0] = 0;
        to.Count = 1;
    }
    to.Units[to.Count - 1] = static_cast<std::uint8_t>(to.Units[to.Count - 1] + amount);
    to.Water = static_cast<std::uint8_t>(to.Water + amount);
    from.Units[top] = static_cast<std::uint8_t>(from.Units[top] - amount);
    from.Water = static_cast<std::uint8_t>(from.Water - amount);
    if (from.Units[top] == 0) --from.Count;
    return amount;
}

bool Solved(const Position& p) {
    return std::all_of(p.begin(), p.end(), [](const Slot& s) { return s.SolvedShape(); });
}

// The bottle count is not in the bytes, so the caller must pass the number that was encoded.
// Origin here is the index in canonical order, not a place on the board.
Position Decode(const std::uint8_t* bytes, std::size_t bottles) {
    Position p(bottles);
    for (std::size_t k = 0; k < bottles; ++k) {
        auto& s = p[k];
        s.Capacity = *bytes++;
        s.Count = *bytes++;
        s.Origin = static_cast<std::uint8_t>(k);
        for (int i = 0; i < s.Count; ++i) {
            s.Color[i] = *bytes++;
            s.Units[i] = *bytes++;
            s.Water = static_cast<std::uint8_t>(s.Water + s.Units[i]);
        }
    }
    return p;
}

// A rough order for the depth-first search: moves that finish a bottle or gather a colour
// first, moves into an empty bottle last.
int MoveRank(const Slot& from, const Slot& to) {
    const int top = from.Count - 1;
    const int amount = std::min<int>(to.Capacity - to.Water, from.Units[top]);
    // Lower ranks are tried first. A source with one layer gets 100, as moving it uncovers
    // nothing; otherwise deeper sources go first, 4 layers giving 46 and 2 layers 48.
    if (to.Count == 0) return from.Count == 1 ? 100 : 50 - from.Count;
    int rank = 0;
    // Filling a target that holds one layer, with the whole top layer of a source that has more
    // beneath, earns all three bonuses: -32.
    if (to.Count == 1 && to.Water + amount == to.Capacity) rank -= 20;
    if (amount == from.Units[top]) rank -= 10;
    if (from.Count > 1 && amount == from.Units[top]) rank -= 2;
    return rank;
}

}  // namespace

LevelSolver::LevelSolver(const std::vector<Bottle>& bottles) {
    LevelValidator::Validate(bottles, "Solver board");
    if (bottles.size() > 255) throw Platform::ArgumentException("Solver board: more than 255 bottles");
    std::map<std::int32_t, std::uint8_t> colors;
    for (std::size_t k = 0; k < bottles.size(); ++k) {
        const auto& b = bottles[k];
        // The layer arrays have MaxCapacity entries, so a larger bottle could need more layers
        // than they hold.
        if (b.Volume() > MaxCapacity)
            throw Platform::ArgumentException(fmt::format("Solver board: bottle {} is larger than {}", b.Id(), MaxCapacity));
        Slot s;
        s.Capacity = static_cast<std::uint8_t>(b.Volume());
        s.Origin = static_cast<std::uint8_t>(k);
        for (const auto& w : b.Content()) {
            // Colours are numbered across the whole board, not per bottle, because pours compare
            // these numbers between bottles.
            auto [it, added] = colors.emplace(w.ColorId(), static_cast<std::uint8_t>(colors.size()));
            if (added && colors.size() > 255) throw Platform::ArgumentException("Solver board: more than 255 colours");
            s.Color[s.Count] = it->second;
            s.Units[s.Count] = static_cast<std::uint8_t>(w.Volume());
            s.Water = static_cast<std::uint8_t>(s.Water + w.Volume());
            ++s.Count;
        }
        // Both lists grow together, so a slot's Origin is also the index of its bottle id.
        _start.push_back(s);
        _ids.push_back(b.Id());
    }
}

// Applies the rule of SolvedShape directly to bottles: each is empty, or full of one colour. One
// colour may fill several bottles, and an empty list counts as solved.
bool LevelSolver::IsSolved(const std::vector<Bottle>& bottles) {
    return std::all_of(bottles.begin(), bottles.end(), [](const Bottle& b) {
        if (b.IsEmpty()) return true;
        if (b.GetWaterVolume() != b.Volume()) return false;
        for (const auto& w : b.Content())
            if (w.ColorId() != b.Content().front().ColorId()) return false;
        return true;
    });
}

SolveResult LevelSolver::Solve(std::size_t maxPositions) const {
    SolveResult result;
    const auto n = _start.size();
    FingerprintTable visited;
    std::vector<std::uint8_t> bytes;
    Encode(_start, bytes);
    // The start is recorded too, so pours that lead back to it are dropped as repeats.
    visited.FindOrInsert(Hash(bytes), 0);
    if (Solved(_start)) {
        result.Status = SolveStatus::Solved;
        result.PositionsVisited = 1;
        return result;
    }

    // One level of the search path. As next is advanced before a move is tried, moves[next - 1] is
    // the move that led to the frame above.
    struct Frame {
        Position position;
        std::vector<std::pair<std::uint8_t, std::uint8_t>> moves;
        std::size_t next = 0;
    };
    auto expand = [&](Position position) {
        Frame f{std::move(position), {}, 0};
        std::vector<std::pair<int, std::pair<std::uint8_t, std::uint8_t>>> ranked;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                if (i != j && CanPour(f.position[i], f.position[j]))
                    ranked.push_back({MoveRank(f.position[i], f.position[j]),
                                      {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)}});
        // The stable sort keeps equal ranks in bottle order, so the same board gives the same
        // search.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& r : ranked) f.moves.push_back(r.second);
        return f;
    };

    std::vector<Frame> stack;
    stack.push_back(expand(_start));
    while (!stack.empty()) {
        // This reference holds only until the push at the end of the loop, which may move the
        // frames.
        auto& top = stack.back();
        if (top.next == top.moves.size()) {
            stack.pop_back();
            continue;
        }
        const auto [i, j] = top.moves[top.next++];
        Position next = top.position;
        Pour(next[i], next[j]);
        Encode(next, bytes);
        // The test asks whether a value came back, not what it is, so a stored 0 still means seen.
        if (visited.FindOrInsert(Hash(bytes), 0)) continue;
        if (Solved(next)) {
            // From bottom to top, the frames' current moves form the solution in play order.
            for (const auto& f : stack) {
                const auto [fi, fj] = f.moves[f.next - 1];
                result.Moves.push_back({_ids[f.position[fi].Origin], _ids[f.position[fj].Origin]});
            }
            result.Status = SolveStatus::Solved;
            result.PositionsVisited = visited.Count();
            return result;
        }
        // Checked after the solved test, so a solution found just as the limit is reached is still
        // returned.
        if (visited.Count() >= maxPositions) {
            result.Status = SolveStatus::LimitReached;
            result.PositionsVisited = visited.Count();
            return result;
        }
        stack.push_back(expand(std::move(next)));
    }
    // The stack runs empty only after the moves of every position pushed on it have been tried.
    result.Status = SolveStatus::Unsolvable;
    result.PositionsVisited = visited.Count();
    return result;
}

LevelAnalysis LevelSolver::Analyze(std::size_t maxPositions) const {
    LevelAnalysis analysis;
    const auto n = _start.size();
    FingerprintTable table;
    // Positions lie end to end with varying lengths; offsets[id] tells where each begins.
    std::vector<std::uint8_t> arena;
    std::vector<std::uint64_t> offsets;
    // The edges leaving id occupy edges[edgeStart[id]] up to, but not including,
    // edges[edgeStart[id + 1]].
    std::vector<std::uint32_t> edgeStart;
    std::vector<std::uint32_t> edges;
    std::vector<std::uint16_t> depth;
    std::vector<std::uint8_t> isWin;
    std::vector<std::uint8_t> bytes;

    // Returns the id of a known position, or stores a new one under the next id. The per-position
    // lists must grow together here, since the id indexes all of them.
    auto add = [&](const std::vector<std::uint8_t>& encoded, std::uint16_t d) -> std::uint32_t {
        const auto id = static_cast<std::uint32_t>(offsets.size());
        if (auto existing = table.FindOrInsert(Hash(encoded), id)) return *existing;
        offsets.push_back(arena.size());
        arena.insert(arena.end(), encoded.begin(), encoded.end());
        depth.push_back(d);
        isWin.push_back(0);
        return id;
    };

    Encode(_start, bytes);
    add(bytes, 0);
    bool complete = true;
    // Ids follow the order of discovery, so offsets doubles as the breadth-first queue and grows
    // while this loop runs.
    for (std::uint32_t id = 0; id < offsets.size(); ++id) {
        edgeStart.push_back(static_cast<std::uint32_t>(edges.size()));
        // Decoding makes a copy, which stays valid when add enlarges the arena.
        const Position position = Decode(arena.data() + offsets[id], n);
        if (Solved(position)) {
            isWin[id] = 1;
            // Depths never fall as ids rise, so the first solved position met has the fewest
            // pours. Solved positions are not expanded.
            if (analysis.ShortestSolution < 0) analysis.ShortestSolution = depth[id];
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                if (i == j || !CanPour(position[i], position[j])) continue;
                if (offsets.size() >= maxPositions) {
                    complete = false;
                    break;
                }
                Position next = position;
                Pour(next[i], next[j]);
                Encode(next, bytes);
                // The cap keeps a 16-bit depth from wrapping round to 0.
                const auto target = add(bytes, static_cast<std::uint16_t>(std::min<int>(depth[id] + 1, 65535)));
                // Pouring a one-layer bottle into an empty one of the same capacity gives the same
                // canonical position, an edge of no use to the backward walk.
                if (target != id) edges.push_back(target);
            }
            if (!complete) break;
        }
        if (!complete) break;
    }
    const auto expanded = edgeStart.size();
    // The closing entry gives the last expanded position an end for its edges.
    edgeStart.push_back(static_cast<std::uint32_t>(edges.size()));

    analysis.Complete = complete;
    analysis.ReachablePositions = offsets.size();
    // Without the whole graph, a position that looks dead might still lead to a solution, so the
    // dead count and share keep their zeros.
    if (!complete) return analysis;

    // Positions that can still reach a solved one: walk the edges backwards from the solutions.
    const auto total = offsets.size();
    // Groups the edges by target with a counting sort. If three positions have 2, 0 and 1 incoming
    // edges, the counts 0, 2, 0, 1 add up to the starts 0, 2, 2, 3.
    std::vector<std::uint32_t> reverseStart(total + 1, 0);
    for (std::size_t from = 0; from < expanded; ++from)
        for (auto e = edgeStart[from]; e < edgeStart[from + 1]; ++e) ++reverseStart[edges[e] + 1];
    for (std::size_t k = 0; k < total; ++k) reverseStart[k + 1] += reverseStart[k];
    std::vector<std::uint32_t> reverse(edges.size());
    {
        // The copy supplies write cursors that move on; reverseStart must keep the group starts
        // for the walk below.
        auto fill = reverseStart;
        for (std::size_t from = 0; from < expanded; ++from)
            for (auto e = edgeStart[from]; e < edgeStart[from + 1]; ++e)
                reverse[fill[edges[e]]++] = static_cast<std::uint32_t>(from);
    }
    // Marking a position as it is queued lets it in only once, so the final queue length is the
    // number of live positions.
    std::vector<std::uint8_t> alive(total, 0);
    std::vector<std::uint32_t> queue;
    for (std::uint32_t id = 0; id < total; ++id)
        if (isWin[id]) {
            alive[id] = 1;
            queue.push_back(id);
        }
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const auto id = queue[q];
        for (auto r = reverseStart[id]; r < reverseStart[id + 1]; ++r) {
            const auto from = reverse[r];
            if (!alive[from]) {
                alive[from] = 1;
                queue.push_back(from);
            }
        }
    }
    analysis.DeadPositions = total - queue.size();
    // The start is always stored, so the total is at least 1. With no solution the queue stays
    // empty and the share is 1.0.
    analysis.TrapShare = static_cast<double>(analysis.DeadPositions) / static_cast<double>(total);
    return analysis;
}

}  // namespace Korvashane::Tessaline::Features::Game
