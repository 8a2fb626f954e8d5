#include "rules/level/generator/LevelGenerator.h"

#include "rules/level/generator/BoardShapes.h"
#include "rules/level/generator/PieceCutter.h"
#include "rules/level/generator/Random.h"
#include "rules/level/HexGrid.h"
#include "rules/level/LevelRules.h"
#include "rules/level/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include "rules/GameShape.h"

namespace levelgen {
namespace {

constexpr int BOARD_TRIES = 600;
constexpr int CUT_TRIES = 120;
constexpr int DECOY_TRIES = 60;
constexpr int TRAY_ORDERS = 6;

int Round(double x) { return static_cast<int>(std::floor(x + 0.5)); }

// A small saw on the rising line: every fifth level a breather, one a step up.
constexpr int WOBBLE[5] = {0, 0, 1, -1, 0};

std::vector<levelformat::PieceRecord> ToRecords(std::span<const Shape> shapes, int decoysFrom) {
    std::vector<levelformat::PieceRecord> records;
    for (size_t i = 0; i < shapes.size(); ++i) {
        levelformat::PieceRecord record;
        record.Id = static_cast<int>(i);
        for (Hex h : shapes[i]) record.Cells.push_back(ToVec(h));
        record.IsExtra = static_cast<int>(i) >= decoysFrom;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<glm::vec2> ToAddresses(std::span<const Hex> cells) {
    std::vector<glm::vec2> out;
    for (Hex h : cells) out.push_back(ToVec(h));
    return out;
}

bool Unique(std::span<const Hex> slots, std::span<const Shape> shapes, int decoysFrom) {
    const auto records = ToRecords(shapes, decoysFrom);
    const auto addresses = ToAddresses(slots);
    return levelsolver::Solve(addresses, records).Unique();
}

std::vector<levelformat::BoardCell> BoardCells(const Board& board) {
    std::vector<levelformat::BoardCell> cells;
    for (Hex h : board.Slots) cells.push_back({ToVec(h), false});
    for (Hex h : board.Stones) cells.push_back({ToVec(h), true});
    std::sort(cells.begin(), cells.end(), [](const levelformat::BoardCell& a, const levelformat::BoardCell& b) {
        return FromVec(a.Position) < FromVec(b.Position);
    });
    return cells;
}

// Decoys one by one, each keeping the solution unique (a decoy must not open a second way).
std::optional<std::vector<Shape>> AddDecoys(const Board& board, std::vector<Shape> shapes, int decoys,
                                            bool requireUnique, Random& random) {
    const int real = static_cast<int>(shapes.size());
    std::vector<Hex> boardCells = board.Slots;
    for (int d = 0; d < decoys; ++d) {
        bool added = false;
        for (int attempt = 0; attempt < DECOY_TRIES && !added; ++attempt) {
            auto decoy = MakeDecoy(shapes, boardCells, 2, 6, random);
            if (!decoy) continue;
            shapes.push_back(*decoy);
            if (!requireUnique || Unique(board.Slots, shapes, real)) {
                added = true;
            } else {
                shapes.pop_back();
            }
        }
        if (!added) return std::nullopt;
    }
    return shapes;
}

// Shuffles the pieces into tray order (the record order, which also picks colours) and lays them
// out; a few orders are tried before giving up.
std::optional<std::vector<levelformat::PieceRecord>> LayOutTray(std::span<const Shape> shapes, int decoysFrom,
                                                                Random& random) {
    const auto records = ToRecords(shapes, decoysFrom);
    std::vector<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    for (int attempt = 0; attempt < TRAY_ORDERS; ++attempt) {
        random.Shuffle(std::span<int>(order));
        std::vector<levelformat::PieceRecord> ordered;
        for (int index : order) {
            ordered.push_back(records[index]);
            ordered.back().Id = static_cast<int>(ordered.size()) - 1;
        }
        const auto trays = levelrules::ArrangeTray(ordered, true);
        if (!trays) continue;
        for (size_t i = 0; i < ordered.size(); ++i) ordered[i].TrayCell = (*trays)[i];
        return ordered;
    }
    return std::nullopt;
}

constexpr int ROTATION_TRIES = 25;

// Pictures take turns through a world: each world shuffles every family once and the levels walk
// through that order, skipping families that do not suit the board's size, so neighbouring levels
// rarely look alike. Boards that will not come out fall back to any suitable family.
std::string_view PickFamily(const LevelPlan& plan, const BoardRequest& request, std::uint64_t seed, int boardTry,
                            Random& random) {
    if (!plan.Family.empty()) return plan.Family;
    const auto suitable = FamiliesFor(request);
    if (suitable.empty()) return "blob";
    if (boardTry < ROTATION_TRIES) {
        auto rotation = BoardFamilies();
        Random worldRandom(Random::Mix(seed, static_cast<std::uint64_t>(plan.World)));
        worldRandom.Shuffle(std::span<std::string_view>(rotation));
        const size_t start = static_cast<size_t>(plan.Level - 1);
        for (size_t step = 0; step < rotation.size(); ++step) {
            const auto family = rotation[(start + step) % rotation.size()];
            if (std::find(suitable.begin(), suitable.end(), family) != suitable.end()) return family;
        }
    }
    return suitable[random.Below(static_cast<std::uint32_t>(suitable.size()))];
}

}  // namespace

namespace {

// How a world's levels grow over its 60 levels: t runs from 0 at level 1 to 1 at level 60.
struct PlanGrowth {
    double t;
    int wobble;
    double pieceSize = 3.0;
};
using WorldPlan = void (*)(LevelPlan&, PlanGrowth&);

void PlanBeginner(LevelPlan& plan, PlanGrowth& g) {
    const int level = plan.Level;
    // The tutorial has two pieces; the opening levels stay at two to four.
    constexpr int OPENING[10] = {2, 2, 3, 3, 3, 3, 4, 3, 4, 4};
    plan.Pieces = level <= 10 ? OPENING[level - 1] : Round(4.0 + 2.6 * (level - 11) / 49.0) + g.wobble;
    if (level == 1) plan.Family = "hexagon";  // the tutorial: a small round board
    g.pieceSize = 3.0 + 1.0 * g.t;
    plan.RequireUnique = false;
    plan.UniqueIfPossible = true;
    plan.Stones = level >= 20;
    plan.Holes = level >= 30;
}

void PlanAdvanced(LevelPlan& plan, PlanGrowth& g) {
    const int level = plan.Level;
    plan.Pieces = Round(5.0 + 3.0 * g.t) + g.wobble;
    plan.Decoys = ((level >= 21 && level % 3 == 0) || (level >= 41 && level % 2 == 0)) ? 1 : 0;
    g.pieceSize = 3.6 + 0.8 * g.t;
}

void PlanMaster(LevelPlan& plan, PlanGrowth& g) {
    const int level = plan.Level;
    plan.Pieces = Round(6.5 + 3.5 * g.t) + g.wobble;
    plan.Decoys = (level % 2 == 0 || level >= 41) ? 1 : 0;
    if (level >= 51 && level % 3 == 0) plan.Decoys = 2;
    g.pieceSize = 4.0 + 0.6 * g.t;
}

void PlanExpert(LevelPlan& plan, PlanGrowth& g) {
    const int level = plan.Level;
    plan.Pieces = std::max(Round(8.0 + 4.0 * g.t) + g.wobble,
                           level > GameShape::MAX_LEVEL - levelrules::FINAL_LEVELS ? levelrules::FINAL_MIN_PIECES : 0);
    plan.Decoys = 1 + (((level >= 21 && level % 3 == 0) || (level >= 41 && level % 2 == 0)) ? 1 : 0);
    g.pieceSize = 4.2 + 0.6 * g.t;
}

constexpr WorldPlan WORLD_PLANS[] = {PlanBeginner, PlanAdvanced, PlanMaster, PlanExpert};
static_assert(std::size(WORLD_PLANS) == GameShape::WORLDS_COUNT, "one generator plan per world of rules/Worlds.h");

}  // namespace

LevelPlan PlanFor(int world, int level) {
    LevelPlan plan;
    plan.World = world;
    plan.Level = level;
    PlanGrowth growth{(level - 1) / 59.0, WOBBLE[(level - 1) % 5]};
    // A number outside the table plans like the last world.
    WORLD_PLANS[GameShape::IsWorld(world) ? world - 1 : GameShape::WORLDS_COUNT - 1](plan, growth);
    const double pieceSize = growth.pieceSize;
    if (world >= 2) {
        plan.Stones = plan.Holes = true;
        plan.AllowSingle = level % 7 == 0;
    }
    const int real = std::max(2, plan.Pieces - plan.Decoys);
    plan.Slots = world == 1 && level == 1 ? 7 : Round(real * pieceSize);
    return plan;
}

std::uint64_t LevelSeed(std::uint64_t seed, int world, int level) {
    return Random::Mix(Random::Mix(seed, static_cast<std::uint64_t>(world)), static_cast<std::uint64_t>(level));
}

LevelSearch::LevelSearch(const LevelPlan& plan, std::uint64_t runSeed, const std::set<std::string>& usedBoards)
    : _plan(plan),
      _runSeed(runSeed),
      _usedBoards(usedBoards),
      _seed(LevelSeed(runSeed, plan.World, plan.Level)),
      _real(plan.Pieces - plan.Decoys) {}

bool LevelSearch::Accept(const std::vector<Shape>& shapes) {
    auto pieces = LayOutTray(shapes, _real, *_random);
    if (!pieces) return false;
    levelformat::GameLevelData record{levelformat::WritePositions(_cells), levelformat::WritePieces(*pieces)};
    if (!levelrules::CheckLevel(_plan.World, _plan.Level, record).Ok()) return false;
    _out.Record = std::move(record);
    _out.Family = _board->Family;
    _out.Ok = true;
    _done = true;
    return true;
}

// One step: a new board, or one cut of the current board with its decoys and tray, or the current board's
// fallback once its cuts are used up. Each board has its own random numbers, drawn in the same order however
// the steps are spread over calls.
void LevelSearch::Step() {
    const BoardRequest request{_plan.Slots, std::max(1, _plan.Slots / 10), _plan.Stones, _plan.Holes};
    if (!_board) {
        if (_boardTry >= BOARD_TRIES) {
            _done = true;
            return;
        }
        _random.emplace(Random::Mix(_seed, static_cast<std::uint64_t>(_boardTry)));
        const std::string_view family = PickFamily(_plan, request, _runSeed, _boardTry, *_random);
        _board = MakeBoard(family, request, *_random);
        if (_board) {
            _cells = BoardCells(*_board);
            if (_usedBoards.count(levelrules::OutlineKey(_cells))) _board.reset();
        }
        if (!_board) ++_boardTry;
        _cutTry = 0;
        _fallback.reset();
        return;
    }
    if (_cutTry < CUT_TRIES) {
        ++_cutTry;
        const CutRequest cut{_real, 2, levelrules::MAX_PIECE_CELLS, _plan.AllowSingle};
        auto shapes = CutBoard(_board->Slots, cut, *_random);
        if (!shapes) return;
        ++_out.Attempts;
        if (_plan.RequireUnique || _plan.UniqueIfPossible) {
            if (!Unique(_board->Slots, *shapes, _real)) {
                if (_plan.UniqueIfPossible && !_fallback) _fallback = shapes;
                return;
            }
        }
        auto withDecoys = AddDecoys(*_board, std::move(*shapes), _plan.Decoys,
                                    _plan.RequireUnique || _plan.UniqueIfPossible, *_random);
        if (withDecoys) Accept(*withDecoys);
        return;
    }
    // This board allows no unique cut we could find; world 1 takes it as it is.
    if (_fallback && _plan.Decoys == 0 && Accept(*_fallback)) return;
    _board.reset();
    ++_boardTry;
}

bool LevelSearch::Advance(int steps) {
    for (int i = 0; i < steps && !_done; ++i) Step();
    return _done;
}

GeneratedLevel GenerateLevel(const LevelPlan& plan, std::uint64_t runSeed, const std::set<std::string>& usedBoards) {
    LevelSearch search(plan, runSeed, usedBoards);
    while (!search.Advance(1024)) {
    }
    return search.Result();
}

std::vector<GeneratedLevel> GenerateWorld(int world, std::uint64_t seed, std::set<std::string> usedBoards) {
    std::vector<GeneratedLevel> levels;
    for (int level = 1; level <= GameShape::MAX_LEVEL; ++level) {
        GeneratedLevel generated = GenerateLevel(PlanFor(world, level), seed, usedBoards);
        if (generated.Ok) {
            const auto parsed = levelformat::ParsePositions(generated.Record.positions);
            usedBoards.insert(levelrules::OutlineKey(parsed.Cells));
        }
        levels.push_back(std::move(generated));
    }
    return levels;
}

}  // namespace levelgen
