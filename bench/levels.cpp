// Level records: checking all of them, solving each, generating a world, making the day's puzzle.
#include "rules/level/HexGrid.h"
#include "rules/level/LevelFormat.h"
#include "rules/level/LevelRules.h"
#include "rules/level/LevelSolver.h"
#include "rules/level/daily/DailyPuzzle.h"
#include "rules/level/generator/LevelGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>
#include "rules/GameShape.h"

namespace {

// Times the level tools on the shipped records and on fresh generation: the full directory check,
// the solver level by level, and the generator world by world. The solver run parses its records
// before timing starts, so only solving is measured, while the check reads from this directory in
// every iteration.
const std::filesystem::path LEVELS_DIR = std::filesystem::path(HEXFIT_SOURCE_DIR) / "assets" / "Levels";

std::vector<levelformat::ParsedLevel> ShippedLevels() {
    std::vector<levelformat::ParsedLevel> levels;
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world) {
        for (int level = 1; level <= GameShape::MAX_LEVEL; ++level) {
            if (auto record =
                    levelformat::ReadLevelFile(levelformat::LevelFilePath(LEVELS_DIR.parent_path(), world, level)))
                levels.push_back(levelformat::ParseLevel(*record));
        }
    }
    return levels;
}

// The whole check the ctest runs: reading, every rule, every solve.
void BM_CheckAllRecords(benchmark::State& state) {
    for (auto _ : state) {
        const auto report = levelrules::CheckDirectory(LEVELS_DIR);
        benchmark::DoNotOptimize(report.Levels.size());
        if (!report.Ok()) state.SkipWithError("the shipped records do not pass the check");
    }
}
BENCHMARK(BM_CheckAllRecords)->Unit(benchmark::kMillisecond);

// Every level solved once per iteration; the counters give the median and the worst level, each
// level timed by its fastest run over the iterations.
void BM_SolveEachLevel(benchmark::State& state) {
    const auto levels = ShippedLevels();
    if (levels.empty()) {
        state.SkipWithError("no level records found");
        return;
    }
    // The huge start value loses to any real time, so the first run replaces it.
    std::vector<double> best(levels.size(), 1e30);
    for (auto _ : state) {
        for (size_t i = 0; i < levels.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const auto result = levelsolver::Solve(levels[i]);
            const double elapsed =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(result.Nodes);
            best[i] = std::min(best[i], elapsed);
        }
    }
    // Sorting breaks the link between best[i] and levels[i], so it must wait until all timing is
    // done.
    std::sort(best.begin(), best.end());
    state.counters["levels"] = static_cast<double>(levels.size());
    // For an even count this is the upper of the two middle values: with 4 levels, index 2, the
    // third fastest. The empty check above keeps this index and back() valid.
    state.counters["median_us"] = best[best.size() / 2];
    state.counters["worst_us"] = best.back();
}
BENCHMARK(BM_SolveEachLevel)->Unit(benchmark::kMillisecond);

struct ShippedRecord {
    int world = 0;
    int level = 0;
    levelformat::GameLevelData record;
};

std::vector<ShippedRecord> ShippedRecords() {
    std::vector<ShippedRecord> records;
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world)
        for (int level = 1; level <= GameShape::MAX_LEVEL; ++level)
            if (auto record =
                    levelformat::ReadLevelFile(levelformat::LevelFilePath(LEVELS_DIR.parent_path(), world, level)))
                records.push_back({world, level, std::move(*record)});
    return records;
}

// The check a level start makes before the board is built (parse, then a solve for one cover within its node
// budget), on every shipped record; each level timed by its fastest run over the iterations.
void BM_PlayableCheckEachLevel(benchmark::State& state) {
    const auto records = ShippedRecords();
    if (records.empty()) {
        state.SkipWithError("no level records found");
        return;
    }
    levelsolver::SolverOptions check;
    check.MaxSolutions = 1;
    std::int64_t nodes = 0;
    std::int64_t tried = 0;
    for (const auto& r : records) {
        const auto solved = levelsolver::Solve(levelformat::ParseLevel(r.record), check);
        nodes = std::max(nodes, solved.Nodes);
        tried = std::max(tried, solved.PlacementsTried);
    }
    state.counters["most_nodes"] = static_cast<double>(nodes);
    state.counters["most_tried"] = static_cast<double>(tried);
    std::vector<double> best(records.size(), 1e30);
    for (auto _ : state) {
        for (size_t i = 0; i < records.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const auto why = levelrules::WhyUnplayable(records[i].record);
            best[i] = std::min(best[i], std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            if (why) state.SkipWithError("a shipped level counts as unplayable");
        }
    }
    const size_t worst = static_cast<size_t>(std::max_element(best.begin(), best.end()) - best.begin());
    state.counters["worst_us"] = best[worst];
    state.counters["worst_level"] = records[worst].world * 100 + records[worst].level;  // 453 is 4:53
    std::sort(best.begin(), best.end());
    state.counters["levels"] = static_cast<double>(records.size());
    state.counters["median_us"] = best[best.size() / 2];
}
BENCHMARK(BM_PlayableCheckEachLevel)->Unit(benchmark::kMillisecond);

// The most the check can cost: a record it cannot settle quickly, as a damaged one may be. Made from the shipped
// levels with one piece changed (its last cell moved one step), the change that makes the check search longest.
void BM_PlayableCheckLongestDamaged(benchmark::State& state) {
    levelsolver::SolverOptions check;
    check.MaxSolutions = 1;
    check.MaxNodes = levelrules::PLAYABLE_CHECK_NODES;
    std::optional<levelformat::ParsedLevel> longest;
    std::int64_t most = -1;
    int name = 0;
    for (const auto& r : ShippedRecords()) {
        const auto level = levelformat::ParseLevel(r.record);
        for (size_t piece = 0; piece < level.Pieces.Pieces.size(); ++piece) {
            for (const glm::vec2 step : {glm::vec2{1, 0}, glm::vec2{0, 1}, glm::vec2{-1, 0}, glm::vec2{0, -1}}) {
                auto changed = level;
                auto& cells = changed.Pieces.Pieces[piece].Cells;
                if (cells.size() < 2) continue;
                cells.back() += step;
                if (std::count(cells.begin(), cells.end(), cells.back()) > 1) continue;
                if (const std::int64_t nodes = levelsolver::Solve(changed, check).Nodes; nodes > most) {
                    most = nodes;
                    longest = std::move(changed);
                    name = r.world * 100 + r.level;
                }
            }
        }
    }
    if (!longest) {
        state.SkipWithError("no level records found");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(levelsolver::Solve(*longest, check).Nodes);
    state.counters["nodes"] = static_cast<double>(most);
    state.counters["tried"] = static_cast<double>(levelsolver::Solve(*longest, check).PlacementsTried);
    state.counters["level"] = name;
}
BENCHMARK(BM_PlayableCheckLongestDamaged)->Unit(benchmark::kMillisecond);

// A record made to spend the whole node budget, as a hostile one could: the largest board the solver takes (255
// cells in a block and one cell apart, last in the search's order) and pairs of cells of the board's area. No pair
// fits the cell apart, and the search finds that out only once the block is filled, so it never ends by itself.
// Pairs of two shapes (0), or each pair a shape of its own (1: every node then tries the most placements).
void BM_PlayableCheckWholeBudget(benchmark::State& state) {
    const bool shapesOfTheirOwn = state.range(0) == 1;
    std::vector<levelformat::BoardCell> board;
    for (int column = 0; column < 15; ++column)
        for (int row = 0; row < 17; ++row) board.push_back({{static_cast<float>(column), static_cast<float>(row)}});
    board.push_back({{40.0f, 40.0f}});
    std::vector<levelformat::PieceRecord> pieces;
    for (int i = 0; i < static_cast<int>(board.size()) / 2; ++i) {
        const float c = static_cast<float>(i % 7) * 2.0f;
        const float r = static_cast<float>(i / 7);
        levelformat::PieceRecord piece;
        piece.Id = i;
        glm::vec2 step = i % 2 == 0 ? glm::vec2{1.0f, 0.0f} : glm::vec2{0.0f, 1.0f};
        if (shapesOfTheirOwn) step = {static_cast<float>(i % 11 - 5), static_cast<float>(i / 11 + 1)};
        piece.Cells = {{c, r}, glm::vec2{c, r} + step};
        pieces.push_back(piece);
    }
    const levelformat::GameLevelData record{levelformat::WritePositions(board), levelformat::WritePieces(pieces)};
    levelsolver::SolverOptions check;
    check.MaxSolutions = 1;
    check.MaxNodes = levelrules::PLAYABLE_CHECK_NODES;
    check.MaxPlacementsTried = levelrules::PLAYABLE_CHECK_PLACEMENTS;
    const auto solved = levelsolver::Solve(levelformat::ParseLevel(record), check);
    if (!solved.Aborted) state.SkipWithError("the made-up record does not spend the whole budget");
    for (auto _ : state) benchmark::DoNotOptimize(levelrules::WhyUnplayable(record));
    state.counters["nodes"] = static_cast<double>(solved.Nodes);
    state.counters["tried"] = static_cast<double>(solved.PlacementsTried);
    state.counters["cells"] = static_cast<double>(board.size());
}
BENCHMARK(BM_PlayableCheckWholeBudget)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Before any search the check finds where each shape fits: large pieces, each cell looked up at every slot, cost
// the most there. The largest record: 38 pieces of 250 cells of the block above, in an order whose last cells
// leave the block for most slots.
void BM_PlayableCheckLargePieces(benchmark::State& state) {
    std::vector<levelformat::BoardCell> board;
    std::vector<glm::vec2> block;
    for (int column = 0; column < 15; ++column)
        for (int row = 0; row < 17; ++row) {
            board.push_back({{static_cast<float>(column), static_cast<float>(row)}});
            block.push_back({static_cast<float>(column), static_cast<float>(row)});
        }
    std::vector<levelformat::PieceRecord> pieces;
    for (int i = 0; i < 38; ++i) {
        levelformat::PieceRecord piece;
        piece.Id = i;
        piece.Cells.assign(block.begin() + i % 5, block.begin() + i % 5 + 250);
        pieces.push_back(piece);
    }
    const levelformat::GameLevelData record{levelformat::WritePositions(board), levelformat::WritePieces(pieces)};
    if (record.positions.size() + record.pieces.size() > levelformat::MAX_RECORD_BYTES)
        state.SkipWithError("larger than a record may be");
    for (auto _ : state) benchmark::DoNotOptimize(levelrules::WhyUnplayable(record));
    state.counters["bytes"] = static_cast<double>(record.positions.size() + record.pieces.size());
}
BENCHMARK(BM_PlayableCheckLargePieces)->Unit(benchmark::kMillisecond);

void BM_GenerateWorld(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto levels = levelgen::GenerateWorld(world, levelgen::DEFAULT_SEED, {});
        benchmark::DoNotOptimize(levels.size());
    }
}
BENCHMARK(BM_GenerateWorld)->DenseRange(1, GameShape::WORLDS_COUNT)->Unit(benchmark::kMillisecond)->Iterations(1);

// The shipped records alone, as the level scene reads them before it makes the day's puzzle.
std::vector<levelformat::GameLevelData> ShippedLevelData() {
    std::vector<levelformat::GameLevelData> data;
    for (auto& shipped : ShippedRecords()) data.push_back(std::move(shipped.record));
    return data;
}

// What the level scene does for the daily puzzle once the shipped records are read: their outlines, then the
// day's record; one day of each weekday (Monday 2027-03-01 to Sunday 2027-03-07).
void BM_DailyPuzzle(benchmark::State& state) {
    const auto records = ShippedLevelData();
    const daily::CivilDate date{2027, 3, static_cast<int>(state.range(0))};
    for (auto _ : state) {
        const auto puzzle = daily::Generate(date, daily::OutlinesOf(records));
        benchmark::DoNotOptimize(puzzle.Ok);
    }
}
BENCHMARK(BM_DailyPuzzle)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

// The level scene makes the puzzle a step at a time: the longest single step bounds a frame's share (the hard
// Sunday 2027-03-07, whose whole search is the longest of that week).
void BM_DailyLongestStep(benchmark::State& state) {
    const auto shipped = daily::OutlinesOf(ShippedLevelData());
    double longest = 0;
    double steps = 0;
    for (auto _ : state) {
        daily::DailySearch search({2027, 3, 7}, shipped);
        for (bool done = false; !done; ++steps) {
            const auto start = std::chrono::steady_clock::now();
            done = search.Advance(1);
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["longest_step_ms"] = longest;
    state.counters["steps"] = steps / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DailyLongestStep)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
