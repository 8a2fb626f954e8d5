// Level records: checking all of them, solving each, generating a world.
#include "rules/level/generator/LevelGenerator.h"
#include "rules/level/HexGrid.h"
#include "rules/level/LevelFormat.h"
#include "rules/level/LevelRules.h"
#include "rules/level/LevelSolver.h"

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

}  // namespace

BENCHMARK_MAIN();
