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
#include <vector>
#include "rules/GameShape.h"

namespace {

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
    std::sort(best.begin(), best.end());
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["median_us"] = best[best.size() / 2];
    state.counters["worst_us"] = best.back();
}
BENCHMARK(BM_SolveEachLevel)->Unit(benchmark::kMillisecond);

void BM_GenerateWorld(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto levels = levelgen::GenerateWorld(world, levelgen::DEFAULT_SEED, {});
        benchmark::DoNotOptimize(levels.size());
    }
}
BENCHMARK(BM_GenerateWorld)->DenseRange(1, GameShape::WORLDS_COUNT)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the level scene does for the daily puzzle once the shipped records are read: their outlines, then the
// day's record; one day of each weekday (Monday 2027-03-01 to Sunday 2027-03-07).
void BM_DailyPuzzle(benchmark::State& state) {
    std::vector<levelformat::GameLevelData> records;
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world)
        for (int level = 1; level <= GameShape::MAX_LEVEL; ++level)
            if (auto record =
                    levelformat::ReadLevelFile(levelformat::LevelFilePath(LEVELS_DIR.parent_path(), world, level)))
                records.push_back(std::move(*record));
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
    std::vector<levelformat::GameLevelData> records;
    for (int world = 1; world <= GameShape::WORLDS_COUNT; ++world)
        for (int level = 1; level <= GameShape::MAX_LEVEL; ++level)
            if (auto record =
                    levelformat::ReadLevelFile(levelformat::LevelFilePath(LEVELS_DIR.parent_path(), world, level)))
                records.push_back(std::move(*record));
    const auto shipped = daily::OutlinesOf(records);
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
