#include "app/web/WebBench.h"

#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BareSdl.h"
#include "engine/Runtime.h"

namespace app::web {
namespace {

struct FrameStats {
    std::vector<double> work;      // ms spent in the frame callback
    std::vector<double> interval;  // ms from the start of the frame before
    double lastStart = -1;
};

struct Bench {
    FrameStats stats;
    bool recording = false;  // only once the benchmark asks: a player's frames keep nothing
    bool bare = false;
    std::vector<bare::Quad> quads;
    SDL_Color clear{};
};

Bench& State() {
    static Bench bench;
    return bench;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

}  // namespace

void RunTimedFrame(engine::Runtime& runtime) {
    Bench& bench = State();
    const double start = emscripten_get_now();
    if (bench.bare) {
        bare::Draw(runtime.Device().Renderer(), bench.clear, bench.quads);
        runtime.Device().Present();
    } else {
        runtime.RunFrame();
    }
    const double end = emscripten_get_now();
    if (!bench.recording) return;
    if (bench.stats.lastStart >= 0) bench.stats.interval.push_back(start - bench.stats.lastStart);
    bench.stats.work.push_back(end - start);
    bench.stats.lastStart = start;
}

}  // namespace app::web

extern "C" {

// Forgets the frame times so far and records from now on.
EMSCRIPTEN_KEEPALIVE void hexfit_bench_reset() {
    auto& bench = app::web::State();
    bench.stats = {};
    bench.recording = true;
}

// On: from the next frame the page draws only the quads of the game's last frame (every layer drawn as
// quads), through plain SDL calls. Off: the game runs again.
EMSCRIPTEN_KEEPALIVE void hexfit_bench_bare(int on) {
    auto& bench = app::web::State();
    auto* runtime = engine::Runtime::Instance();
    if (!runtime) return;
    if (on) {
        bare::Frame frame = bare::Capture(*runtime);
        bench.quads = std::move(frame.quads);
        bench.clear = frame.clear;
    } else {
        runtime->Device().InvalidatePicture();
    }
    bench.bare = on != 0;
    bench.stats = {};
    bench.recording = true;
}

// The frame times since the last reset, in ms: frames, work (mean, median, max), interval (mean, median, max),
// quads.
EMSCRIPTEN_KEEPALIVE const char* hexfit_bench_stats() {
    static std::string answer;
    const auto& bench = app::web::State();
    auto* runtime = engine::Runtime::Instance();
    nlohmann::json stats;
    stats["frames"] = bench.stats.work.size();
    stats["workMean"] = app::web::Mean(bench.stats.work);
    stats["workMedian"] = app::web::Median(bench.stats.work);
    stats["intervalMean"] = app::web::Mean(bench.stats.interval);
    stats["intervalMedian"] = app::web::Median(bench.stats.interval);
    stats["workMax"] = bench.stats.work.empty() ? 0 : *std::max_element(bench.stats.work.begin(), bench.stats.work.end());
    stats["intervalMax"] =
        bench.stats.interval.empty() ? 0 : *std::max_element(bench.stats.interval.begin(), bench.stats.interval.end());
    stats["bareQuads"] = bench.quads.size();
    stats["drawCalls"] = runtime ? runtime->Device().DrawCallCount() : 0;
    answer = stats.dump();
    return answer.c_str();
}
}
