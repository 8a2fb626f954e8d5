/*
 * Splits a board's cells into connected pieces by growing them one cell at a time from seeds
 * placed far apart, and derives decoys by altering one finished piece. CutBoard first fixes a
 * target size per piece, then seeds, then growth, and checks the outcome at the end because growth
 * can get stuck. A failed try returns nothing instead of repairing the cut. All choices come from
 * the Random passed in, so the number and order of draws are part of the result: changing either
 * changes what a seed produces.
 */
#include "rules/level/generator/PieceCutter.h"

#include "rules/level/LevelSolver.h"

#include <algorithm>
#include <map>

namespace levelgen {
namespace {

// Starts each piece at its minimum and deals out the remainder. With 10 cells, 3 pieces and sizes
// 2 to 6, the minimums take 6 and the other 4 are dealt one by one. Empty when the minimums exceed
// the cells or the maximums cannot cover them.
std::vector<int> PieceSizes(int cells, const CutRequest& request, Random& random) {
    const int k = request.Pieces;
    std::vector<int> low(k, request.MinSize);
    if (request.AllowSingle) low[random.Below(static_cast<std::uint32_t>(k))] = 1;
    int total = 0;
    for (int v : low) total += v;
    if (total > cells || k * request.MaxSize < cells) return {};
    std::vector<int> sizes = low;
    // Hand out the rest one cell at a time to pieces with room: near-even sizes with some spread.
    for (int left = cells - total; left > 0; --left) {
        std::vector<int> open;
        for (int i = 0; i < k; ++i) {
            if (sizes[i] < request.MaxSize) open.push_back(i);
        }
        sizes[open[random.Below(static_cast<std::uint32_t>(open.size()))]]++;
    }
    return sizes;
}

// Farthest-point sampling: a cell's score is the distance to its nearest seed, and the next seed
// comes from the cells with the highest score.
std::vector<Hex> SpreadSeeds(std::span<const Hex> slots, int count, Random& random) {
    std::vector<Hex> seeds{slots[random.Below(static_cast<std::uint32_t>(slots.size()))]};
    while (static_cast<int>(seeds.size()) < count) {
        // Among the cells farthest from every seed so far, pick one at random.
        int best = -1;
        std::vector<Hex> far;
        for (Hex h : slots) {
            int nearest = 1 << 20;
            for (Hex s : seeds) nearest = std::min(nearest, Distance(h, s));
            if (nearest > best) {
                best = nearest;
                far.clear();
            }
            if (nearest == best) far.push_back(h);
        }
        // A best distance of 0 means every slot is already a seed, so another would be a
        // duplicate.
        if (best == 0) return {};
        seeds.push_back(far[random.Below(static_cast<std::uint32_t>(far.size()))]);
    }
    return seeds;
}

}  // namespace

std::optional<std::vector<Shape>> CutBoard(std::span<const Hex> slots, const CutRequest& request, Random& random) {
    const int k = request.Pieces;
    if (k <= 0 || static_cast<int>(slots.size()) < k) return std::nullopt;
    std::vector<int> target = PieceSizes(static_cast<int>(slots.size()), request, random);
    if (target.empty()) return std::nullopt;
    // Seed i, target i and piece i belong together from here on.
    random.Shuffle(std::span<int>(target));
    const std::vector<Hex> seeds = SpreadSeeds(slots, k, random);
    if (seeds.empty()) return std::nullopt;

    std::map<Hex, int> owner;  // slot -> piece, -1 free
    for (Hex h : slots) owner[h] = -1;
    std::vector<Shape> pieces(k);
    for (int i = 0; i < k; ++i) {
        owner[seeds[i]] = i;
        pieces[i].push_back(seeds[i]);
    }
    // Cells off the board are missing from the map, so edges and holes count as not free.
    auto freeAround = [&](Hex h) {
        int n = 0;
        for (Hex x : Neighbours(h)) {
            const auto it = owner.find(x);
            n += (it != owner.end() && it->second == -1) ? 1 : 0;
        }
        return n;
    };
    auto frontierOf = [&](int i) {
        std::vector<Hex> frontier;
        for (Hex h : pieces[i]) {
            for (Hex n : Neighbours(h)) {
                const auto it = owner.find(n);
                if (it != owner.end() && it->second == -1 &&
                    std::find(frontier.begin(), frontier.end(), n) == frontier.end())
                    frontier.push_back(n);
            }
        }
        return frontier;
    };

    std::vector<bool> stuck(k, false);
    while (true) {
        // The piece furthest from its size grows next.
        int grow = -1, deficit = 0;
        // The strict comparison skips pieces already at their target and gives ties to the lowest
        // index.
        for (int i = 0; i < k; ++i) {
            const int d = target[i] - static_cast<int>(pieces[i].size());
            if (!stuck[i] && d > deficit) {
                deficit = d;
                grow = i;
            }
        }
        if (grow < 0) break;
        const auto frontier = frontierOf(grow);
        if (frontier.empty()) {
            // Walled in: it stays smaller and a neighbour with room takes its share.
            stuck[grow] = true;
            const int share = target[grow] - static_cast<int>(pieces[grow].size());
            target[grow] = static_cast<int>(pieces[grow].size());
            // Takers go by index, not by adjacency. A share of 2 with the first open piece at 5 of
            // 6 gives it one cell and passes the other on. Whatever finds no taker stays uncovered
            // and fails the check after the loop.
            for (int give = share, i = 0; give > 0 && i < k; ++i) {
                while (give > 0 && !stuck[i] && target[i] < request.MaxSize) {
                    ++target[i];
                    --give;
                }
            }
            continue;
        }
        // Tight corners first, so no cell gets cut off; ties broken at random.
        int fewest = 7;
        for (Hex h : frontier) fewest = std::min(fewest, freeAround(h));
        std::vector<Hex> best;
        for (Hex h : frontier) {
            // Cells with the fewest free neighbours always qualify, so best is never empty; those
            // with one more get in 30 percent of the time. The draw happens for every frontier
            // cell, even when it cannot matter.
            if (freeAround(h) <= fewest + (random.Chance(30) ? 1 : 0)) best.push_back(h);
        }
        const Hex cell = best[random.Below(static_cast<std::uint32_t>(best.size()))];
        owner[cell] = grow;
        pieces[grow].push_back(cell);
    }
    for (const auto& [cell, piece] : owner) {
        if (piece == -1) return std::nullopt;
    }
    for (Shape& piece : pieces) {
        const int size = static_cast<int>(piece.size());
        if (size > request.MaxSize || size < 1) return std::nullopt;
        std::sort(piece.begin(), piece.end());
    }
    // Walled-in pieces may have ended below MinSize, so sizes are checked again. With MinSize 3, a
    // piece of 2 fails the cut even if AllowSingle is set; one piece of 1 passes.
    int singles = 0;
    for (const Shape& piece : pieces) {
        const int size = static_cast<int>(piece.size());
        if (size < request.MinSize) {
            if (size != 1 || !request.AllowSingle) return std::nullopt;
            ++singles;
        }
    }
    if (singles > 1) return std::nullopt;
    return pieces;
}

bool SameShape(const Shape& a, const Shape& b) {
    if (a.size() != b.size()) return false;
    std::vector<glm::vec2> va, vb;
    for (Hex h : a) va.push_back(ToVec(h));
    for (Hex h : b) vb.push_back(ToVec(h));
    return levelsolver::CanonicalShape(va) == levelsolver::CanonicalShape(vb);
}

std::optional<Shape> MakeDecoy(std::span<const Shape> pieces, std::span<const Hex> boardCells, int minSize, int maxSize,
                               Random& random) {
    if (pieces.empty()) return std::nullopt;
    const HexSet board(boardCells.begin(), boardCells.end());
    const Shape& source = pieces[random.Below(static_cast<std::uint32_t>(pieces.size()))];
    HexSet cells(source.begin(), source.end());

    auto addOne = [&]() {
        std::vector<Hex> around;
        for (Hex h : cells)
            for (Hex n : Neighbours(h))
                if (board.count(n) && !cells.count(n) && std::find(around.begin(), around.end(), n) == around.end())
                    around.push_back(n);
        if (around.empty()) return false;
        cells.insert(around[random.Below(static_cast<std::uint32_t>(around.size()))]);
        return true;
    };
    // Only cells whose removal leaves the rest connected may go, and the last cell never does.
    auto dropOne = [&]() {
        std::vector<Hex> removable;
        for (Hex h : cells) {
            std::vector<Hex> rest;
            for (Hex x : cells)
                if (x != h) rest.push_back(x);
            if (!rest.empty() && Connected(rest)) removable.push_back(h);
        }
        if (removable.empty()) return false;
        cells.erase(removable[random.Below(static_cast<std::uint32_t>(removable.size()))]);
        return true;
    };

    const int size = static_cast<int>(cells.size());
    const int move = random.Below(3);  // 0 add, 1 drop, 2 move a cell
    bool changed = false;
    if (move == 0 && size < maxSize) changed = addOne();
    if (move == 1 && size > minSize) changed = dropOne();
    // Also the fallback when the chosen add or drop was not possible. Dropping comes first, so the
    // size is unchanged afterwards. The added cell may be the one just dropped, which restores the
    // source; the SameShape loop below rejects that.
    if (move == 2 || !changed) changed = dropOne() && addOne();
    if (!changed) return std::nullopt;

    Shape decoy(cells.begin(), cells.end());
    const int decoySize = static_cast<int>(decoy.size());
    // The source can itself be under minSize, such as a single cell: adding one to it gives 2,
    // which passes for a minSize of 2 but not 3.
    if (decoySize < minSize || decoySize > maxSize || !Connected(decoy)) return std::nullopt;
    for (const Shape& piece : pieces) {
        if (SameShape(piece, decoy)) return std::nullopt;
    }
    return decoy;
}

}  // namespace levelgen
