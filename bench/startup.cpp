// The real game's start: the hexfit program with all its services, a stored save (twenty levels played) and
// scene 0, from exec to its first frame drawn headless, as the game itself logs it on the steady clock. Warm
// is a start with the rasters of the last run on disk; cold, without them (the first start after install).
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

int RunGame(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = GAME;
    argv.push_back(program.data());
    std::vector<std::string> copy = arguments;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, GAME.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The steady-clock reading of the last first frame the game logged in this data folder.
double FirstFrameAt(const std::string& dataDir) {
    std::ifstream in(dataDir + "/log.txt");
    std::string line, last;
    while (std::getline(in, line))
        if (line.find("First frame") != std::string::npos) last = line;
    const size_t at = last.find("steady clock ");
    return at == std::string::npos ? -1 : std::atof(last.c_str() + at + 13);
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
    std::vector<double> ms;
    for (auto _ : state) {
        if (!warm) std::filesystem::remove_all(game.dataDir + "/cache");
        const double before =
            std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        if (RunGame({"--headless", "--frames", "1", "--data-dir", game.dataDir}) != 0) {
            state.SkipWithError("the game failed");
            return;
        }
        const double at = FirstFrameAt(game.dataDir);
        if (at < before) {
            state.SkipWithError("no first frame logged");
            return;
        }
        ms.push_back((at - before) * 1e3);
        state.SetIterationTime(at - before);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["min_ms"] = ms.front();
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.SetLabel(std::string(warm ? "warm" : "cold") + " raster cache, exec to first frame, stored save, scene 0");
}

void BM_GameStartWarm(benchmark::State& state) { Start(state, true); }
void BM_GameStartCold(benchmark::State& state) { Start(state, false); }
BENCHMARK(BM_GameStartWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_GameStartCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
