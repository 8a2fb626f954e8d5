// The synthesizer runs in every build: rendering all clips should take a few seconds at most on two
// cores (the music tracks dominate).
#include <benchmark/benchmark.h>

#include "Catalogue.h"
#include "Music.h"

namespace {
void BM_RenderMusicTrack(benchmark::State& state) {
    const auto& clips = soundgen::Catalogue();
    const auto& recipe = clips[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(soundgen::RenderFinished(recipe).samples.data());
    state.SetLabel(recipe.name);
}

void BM_RenderAllEffects(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& recipe : soundgen::Catalogue())
            if (recipe.kind == soundgen::ClipKind::Effect)
                benchmark::DoNotOptimize(soundgen::RenderFinished(recipe).samples.data());
}

void MusicArguments(benchmark::internal::Benchmark* b) {
    const auto& clips = soundgen::Catalogue();
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].kind == soundgen::ClipKind::Music) b->Arg(static_cast<int64_t>(i));
}
}  // namespace

BENCHMARK(BM_RenderMusicTrack)->Apply(MusicArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAllEffects)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
