// The real game's start: the hexfit program with all its services, a stored save (twenty levels played) and
// scene 0, from exec to its first frame drawn headless, as the game itself logs it on the steady clock. Warm
// is a start with the rasters of the last run on disk; cold, without them (the first start after install).
// Each start is set against the bare SDL start run just before it (bench/reference/bare_sdl_start.cpp: SDL
// alone, one frame drawn by the same software renderer), and the ratios are of the best and the median runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string GAME = std::string(HEXFIT_BUILD_DIR) + "/src/hexfit";
const std::string BARE_START = std::string(HEXFIT_BUILD_DIR) + "/bench/bare_sdl_start";

// Runs a program to its end, its error output to /dev/null and its output to `output` (or /dev/null).
int Run(const std::string& program, const std::vector<std::string>& arguments, const char* output = "/dev/null") {
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    std::vector<std::string> copy = arguments;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunGame(const std::vector<std::string>& arguments) { return Run(GAME, arguments); }

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The steady-clock reading of the last first frame logged in this file.
double FirstFrameAt(const std::string& log) {
    std::ifstream in(log);
    std::string line, last;
    while (std::getline(in, line))
        if (line.find("First frame") != std::string::npos) last = line;
    const size_t at = last.find("steady clock ");
    return at == std::string::npos ? -1 : std::atof(last.c_str() + at + 13);
}

// Milliseconds from exec to the bare start's frame; negative when it failed.
double BareStartMs(const std::string& output) {
    const double before = SteadySeconds();
    if (Run(BARE_START, {}, output.c_str()) != 0) return -1;
    const double at = FirstFrameAt(output);
    return at < before ? -1 : (at - before) * 1e3;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct StoredGame {
    std::string dataDir;
    StoredGame() {
        dataDir =
            (std::filesystem::temp_directory_path() / ("hexfit-bench-start-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dataDir);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ::setenv("HEXFIT_REMOTE_CONFIG_URL", "http://127.0.0.1:9/games/remote_configs", 1);
        ::setenv("HEXFIT_OUR_GAMES_URL", "http://127.0.0.1:9/games-data/our-games", 1);
        RunGame({"--headless", "--data-dir", dataDir, "--autoplay", "1:1-1:20"});
    }
    ~StoredGame() { std::filesystem::remove_all(dataDir); }
};

void Start(benchmark::State& state, bool warm) {
    static StoredGame game;
    const std::string bareOutput = game.dataDir + "/bare-start.txt";
    std::vector<double> ms, bareMs;
    for (auto _ : state) {
        const double bare = BareStartMs(bareOutput);
        if (bare < 0) {
            state.SkipWithError("the bare SDL start failed");
            return;
        }
        bareMs.push_back(bare);
        if (!warm) std::filesystem::remove_all(game.dataDir + "/cache");
        const double before = SteadySeconds();
        if (RunGame({"--headless", "--frames", "1", "--data-dir", game.dataDir}) != 0) {
            state.SkipWithError("the game failed");
            return;
        }
        const double at = FirstFrameAt(game.dataDir + "/log.txt");
        if (at < before) {
            state.SkipWithError("no first frame logged");
            return;
        }
        ms.push_back((at - before) * 1e3);
        state.SetIterationTime(at - before);
    }
    const double best = *std::min_element(ms.begin(), ms.end()), bareBest = *std::min_element(bareMs.begin(), bareMs.end());
    state.counters["min_ms"] = best;
    state.counters["median_ms"] = Median(ms);
    state.counters["bare_min_ms"] = bareBest;
    state.counters["bare_median_ms"] = Median(bareMs);
    state.counters["ratio_min"] = best / bareBest;
    state.counters["ratio_median"] = Median(ms) / Median(bareMs);
    state.SetLabel(std::string(warm ? "warm" : "cold") +
                   " raster cache, exec to first frame, stored save, scene 0 / bare SDL start, goal <= " +
                   (warm ? "2" : "4"));
}

void BM_GameStartWarm(benchmark::State& state) { Start(state, true); }
void BM_GameStartCold(benchmark::State& state) { Start(state, false); }
BENCHMARK(BM_GameStartWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_GameStartCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
