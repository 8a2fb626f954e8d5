/*
 * Solves a board by exact cover in two stages. The Search constructor sorts the slots so that a
 * slot becomes a bit index, groups pieces of equal shape into types, and files each fitting
 * placement under the lowest slot it covers. Run then walks those lists recursively through Visit,
 * passing the covered set by value while the use counts and the path are shared and undone on the
 * way back. The public Solve functions turn away boards and records that the search can't take
 * before a Search is built.
 */
#include "rules/level/LevelSolver.h"

#include "rules/level/HexGrid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <utility>

namespace levelsolver {
namespace {

// Orders by column, then by height within it. Slot indices, the binary search and the shape keys
// all rely on this one order, so a change here also changes the node counts.
bool AddressLess(glm::vec2 a, glm::vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

// Sorting drops the order in which a piece lists its cells, so two records of one shape compare
// equal.
std::vector<glm::vec2> SortedTranslation(std::span<const glm::vec2> cells, glm::vec2 target) {
    auto moved = hexgrid::TranslateCells(cells, target);
    std::sort(moved.begin(), moved.end(), AddressLess);
    return moved;
}

// Two pieces are interchangeable when they cover the same cells wherever they go. Comparing one
// even and one odd target column covers both parities of the translation.
std::pair<std::vector<glm::vec2>, std::vector<glm::vec2>> ShapeKey(std::span<const glm::vec2> cells) {
    return {SortedTranslation(cells, {0.0f, 0.0f}), SortedTranslation(cells, {1.0f, 0.0f})};
}

// A set of slot indices, four 64-bit words for 256 slots. Set does no range check, so an index
// must stay below MAX_SLOTS.
struct CellSet {
    static constexpr int WORDS = MAX_SLOTS / 64;
    std::array<std::uint64_t, WORDS> Bits{};

    void Set(int i) { Bits[i / 64] |= std::uint64_t{1} << (i % 64); }
    bool Intersects(const CellSet& o) const {
        for (int w = 0; w < WORDS; ++w) {
            if (Bits[w] & o.Bits[w]) return true;
        }
        return false;
    }
    void Add(const CellSet& o) {
        for (int w = 0; w < WORDS; ++w) Bits[w] |= o.Bits[w];
    }
    // First index not in the set, below limit; limit when all are set.
    int FirstClear(int limit) const {
        // Bits past the last slot are never set, so the result is clamped. With limit 70 and slots
        // 0 to 69 covered, word 1 has its first clear bit at 6, and 64 + 6 gives 70, meaning full.
        for (int w = 0; w < WORDS && w * 64 < limit; ++w) {
            const std::uint64_t free = ~Bits[w];
            if (free) return std::min(limit, w * 64 + std::countr_zero(free));
        }
        return limit;
    }
};

struct Placement {
    int Type = 0;
    CellSet Cells;
    int Count = 0;  // slots covered (a malformed piece may list a cell twice)
    glm::vec2 Anchor{};
};

// Pieces that can stand in for each other. The search counts how many of a type are used, not
// which ones, so swapping twins doesn't yield a second solution.
struct ShapeType {
    std::vector<int> Pieces;  // record indices, non-decoys first so reports name real pieces
    int Size = 0;
};

class Search {
public:
    Search(std::span<const glm::vec2> slots, std::span<const levelformat::PieceRecord> pieces,
           const SolverOptions& options)
        : _pieces(pieces), _options(options) {
        _slots.assign(slots.begin(), slots.end());
        std::sort(_slots.begin(), _slots.end(), AddressLess);
        // A repeated slot would get an index that SlotIndex never returns, and the board could
        // then never be fully covered.
        _slots.erase(std::unique(_slots.begin(), _slots.end()), _slots.end());
        BuildTypes();
        BuildPlacements();
    }

    SolveResult Run() {
        SolveResult result;
        _result = &result;
        _used.assign(_types.size(), 0);
        int available = 0;
        // Sums the cells of all pieces, decoys included: the most that could still be covered,
        // which Visit uses to cut branches.
        for (const ShapeType& type : _types) available += type.Size * static_cast<int>(type.Pieces.size());
        _aborted = false;
        Visit(CellSet{}, static_cast<int>(_slots.size()), available);
        result.Aborted = _aborted;
        // Stopping at MaxSolutions leaves the rest unsearched, so the count is then only a lower
        // bound.
        result.Exhausted = !_aborted && result.SolutionCount < _options.MaxSolutions;
        result.Solvable = result.SolutionCount > 0;
        _result = nullptr;
        return result;
    }

private:
    void BuildTypes() {
        std::map<std::pair<std::vector<glm::vec2>, std::vector<glm::vec2>>, int,
                 bool (*)(const std::pair<std::vector<glm::vec2>, std::vector<glm::vec2>>&,
                          const std::pair<std::vector<glm::vec2>, std::vector<glm::vec2>>&)>
            byKey(&KeyLess);
        for (int pass = 0; pass < 2; ++pass) {  // real pieces first, then decoys
            for (size_t i = 0; i < _pieces.size(); ++i) {
                const auto& piece = _pieces[i];
                // Pieces without cells are skipped here, which lets BuildPlacements take the front
                // cell of each type unchecked.
                if (piece.IsExtra != (pass == 1) || piece.Cells.empty()) continue;
                const auto key = ShapeKey(piece.Cells);
                auto [it, inserted] = byKey.try_emplace(key, static_cast<int>(_types.size()));
                if (inserted) _types.push_back({{}, static_cast<int>(piece.Cells.size())});
                _types[it->second].Pieces.push_back(static_cast<int>(i));
            }
        }
    }

    // Orders by the even-column form first and by the odd-column form on a tie, since both must
    // match for shapes to be equal.
    static bool KeyLess(const std::pair<std::vector<glm::vec2>, std::vector<glm::vec2>>& a,
                        const std::pair<std::vector<glm::vec2>, std::vector<glm::vec2>>& b) {
        auto less = [](const std::vector<glm::vec2>& x, const std::vector<glm::vec2>& y) {
            return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), AddressLess);
        };
        if (less(a.first, b.first)) return true;
        if (less(b.first, a.first)) return false;
        return less(a.second, b.second);
    }

    int SlotIndex(glm::vec2 address) const {
        const auto it = std::lower_bound(_slots.begin(), _slots.end(), address, AddressLess);
        // lower_bound gives the first slot not less than the address, so equality still has to be
        // checked. The floats are compared exactly.
        if (it == _slots.end() || *it != address) return -1;
        return static_cast<int>(it - _slots.begin());
    }

    void BuildPlacements() {
        _byFirstSlot.assign(_slots.size(), {});
        for (size_t t = 0; t < _types.size(); ++t) {
            const auto& cells = _pieces[_types[t].Pieces.front()].Cells;
            // One piece speaks for its whole type, as the others cover the same cells from the
            // same anchor.
            const auto offsets = hexgrid::OffsetsFromAnchor(cells);
            for (glm::vec2 target : _slots) {
                Placement placement{static_cast<int>(t), {}, 0, target};
                int first = static_cast<int>(_slots.size());
                bool fits = true;
                for (glm::vec2 cell : hexgrid::GetMatchPositions(cells.front(), offsets, target)) {
                    const int index = SlotIndex(cell);
                    if (index < 0) {
                        fits = false;
                        break;
                    }
                    placement.Cells.Set(index);
                    first = std::min(first, index);
                }
                if (!fits) continue;
                // Counting bits rather than listed cells keeps the uncovered total right when a
                // piece repeats a cell.
                for (std::uint64_t word : placement.Cells.Bits) placement.Count += std::popcount(word);
                // Each placement lands in one list only. Visit fills the lowest free slot, and a
                // placement that covers it but starts lower would overlap a covered slot, so
                // looking in that slot's list misses nothing.
                _byFirstSlot[first].push_back(placement);
            }
        }
    }

    // Returns false to stop the whole search.
    bool Visit(const CellSet& covered, int uncovered, int available) {
        // The node is counted before the test, so an aborted search reports one node more than the
        // limit.
        if (++_result->Nodes > _options.MaxNodes) {
            _aborted = true;
            return false;
        }
        if (uncovered == 0) {
            if (_result->SolutionCount == 0) RecordSolution();
            // With MaxSolutions at 2, the first solution returns true and the search goes on; the
            // second returns false and unwinds it.
            return ++_result->SolutionCount < _options.MaxSolutions;
        }
        // With 5 cells left in unused pieces and 6 slots open, no continuation can succeed.
        // Returning true abandons this branch only.
        if (available < uncovered) return true;
        const int first = covered.FirstClear(static_cast<int>(_slots.size()));
        for (const Placement& placement : _byFirstSlot[first]) {
            // Counted before the two skips below, so rejected placements use up the budget too.
            if (++_result->PlacementsTried > _options.MaxPlacementsTried) {
                _aborted = true;
                return false;
            }
            ShapeType& type = _types[placement.Type];
            if (_used[placement.Type] >= static_cast<int>(type.Pieces.size())) continue;
            if (placement.Cells.Intersects(covered)) continue;
            ++_used[placement.Type];
            // The path holds pointers into _byFirstSlot, which must not change once the search has
            // started.
            _path.push_back(&placement);
            CellSet next = covered;
            next.Add(placement.Cells);
            const bool goOn = Visit(next, uncovered - placement.Count, available - type.Size);
            _path.pop_back();
            --_used[placement.Type];
            if (!goOn) return false;
        }
        return true;
    }

    // Turns the path into record pieces, giving out each type's indices in order. If a type holds
    // real piece 1 and decoy 4, its first placement is reported as piece 1 and its second as piece
    // 4.
    void RecordSolution() {
        std::vector<int> handedOut(_types.size(), 0);
        for (const Placement* placement : _path) {
            const ShapeType& type = _types[placement->Type];
            const int pieceIndex = type.Pieces[handedOut[placement->Type]++];
            const auto& cells = _pieces[pieceIndex].Cells;
            _result->Solution.push_back(
                {pieceIndex, placement->Anchor, hexgrid::TranslateCells(cells, placement->Anchor)});
        }
    }

    // A view of the caller's records, which must outlive the Search.
    std::span<const levelformat::PieceRecord> _pieces;
    SolverOptions _options;
    std::vector<glm::vec2> _slots;
    std::vector<ShapeType> _types;
    std::vector<std::vector<Placement>> _byFirstSlot;
    std::vector<int> _used;
    std::vector<const Placement*> _path;
    SolveResult* _result = nullptr;
    bool _aborted = false;
};

}  // namespace

SolveResult Solve(std::span<const glm::vec2> slots, std::span<const levelformat::PieceRecord> pieces,
                  const SolverOptions& options) {
    // Larger boards would index past the words of CellSet. The test runs before repeats are
    // removed, so repeated slots count towards the limit.
    if (slots.size() > static_cast<size_t>(MAX_SLOTS)) {
        SolveResult result;
        result.Error = "the board has more slots than the solver handles";
        return result;
    }
    if (slots.empty()) {
        // Nothing to cover: the board is solved as it stands (and the game would never see it).
        SolveResult result;
        result.Solvable = true;
        result.SolutionCount = 1;
        result.Exhausted = true;
        return result;
    }
    Search search(slots, pieces, options);
    return search.Run();
}

SolveResult Solve(const levelformat::ParsedLevel& level, const SolverOptions& options) {
    if (!level.Ok()) {
        SolveResult result;
        // When both parts failed to parse, only the board's error is reported.
        const auto& error = level.Board.Error ? level.Board.Error : level.Pieces.Error;
        result.Error = (level.Board.Error ? "positions: " : "pieces: ") + error->Message();
        return result;
    }
    const auto slots = level.Board.Slots();
    return Solve(slots, level.Pieces.Pieces, options);
}

std::vector<glm::vec2> CanonicalShape(std::span<const glm::vec2> cells) {
    return SortedTranslation(cells, {0.0f, 0.0f});
}

// Compares both column parities, unlike CanonicalShape, which uses column 0 alone. The decoy flag
// plays no part.
bool SameShape(const levelformat::PieceRecord& a, const levelformat::PieceRecord& b) {
    return ShapeKey(a.Cells) == ShapeKey(b.Cells);
}

}  // namespace levelsolver
