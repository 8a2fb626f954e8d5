// The longest frame while the game saves on a store that cannot keep up: the file locked by another
// program, or the disk busy with someone else's flushed writes. Saves hand their text to the store's
// writer thread, so no frame waits for the disk or the lock. The game is the real one (application
// template, home scene, a data folder on disk); each round goes to the background and back, which saves
// twice, and saves once more in a frame as a finished level does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/SceneRegistry.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/progression/GameManager.h"
#include "services/core/Initializer.h"

using namespace services;

using namespace engine;
using WallClock = std::chrono::steady_clock;

namespace {

constexpr int ROUNDS = 20;

struct Game {
    HeadlessHost host{"", 90, 160};

    Game() {
        Log::SetQuiet(true);
        ::unsetenv("HEXFIT_REMOTE_CONFIG_URL");
        ::unsetenv("HEXFIT_OUR_GAMES_URL");
        Initializer::ResetForNewRuntime();
        host.Rt().Prefs().SetInt("gdpr_shown", 1);
        host.Rt().Prefs().Save();
        app::RegisterScenes(host.Rt(), app::AppOptions{});
        host.Rt().LoadSceneNow(0);
        host.Step();
        for (int i = 0; i < 10; ++i) host.Step();
    }
    ~Game() {
        for (GameObject* root : host.Rt().RootsInDrawOrder()) GameObject::Destroy(root);
        host.Step();
    }
    std::string PrefsPath() const { return (std::filesystem::path(host.DataDir()) / "prefs.db").string(); }

    template <class Step>
    static double Timed(Step step) {
        const auto started = WallClock::now();
        step();
        return std::chrono::duration<double, std::milli>(WallClock::now() - started).count();
    }
    // The longest of the frames that save.
    double LongestSavingFrameMs() {
        double longest = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            longest = std::max(longest, Timed([&] {
                host.Rt().SetApplicationPaused(true);
                host.Step();
            }));
            longest = std::max(longest, Timed([&] {
                host.Rt().SetApplicationPaused(false);
                host.Step();
            }));
            longest = std::max(longest, Timed([&] {
                if (GameManager* game = GameManager::Instance()) game->SaveGameToPreferences();
                host.Step();
            }));
            for (int i = 0; i < 3; ++i) longest = std::max(longest, Timed([&] { host.Step(); }));
        }
        return longest;
    }
};

// Another program's connection holding the write lock for the whole measurement.
class WriteLockHolder {
public:
    explicit WriteLockHolder(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~WriteLockHolder() {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(_db);
    }

private:
    sqlite3* _db = nullptr;
};

// Writes 4 MiB blocks beside the store and flushes each, as `dd … conv=fsync` would, until stopped.
class BusyDisk {
public:
    explicit BusyDisk(const std::string& folder)
        : _path((std::filesystem::path(folder) / "busy.bin").string()), _thread([this] { Run(); }) {}
    ~BusyDisk() {
        _stop = true;
        _thread.join();
        std::filesystem::remove(_path);
    }

private:
    void Run() {
        const std::vector<char> block(4 << 20, 'x');
        const int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (int n = 0; !_stop; ++n) {
            if (n % 16 == 0) ::lseek(fd, 0, SEEK_SET);
            if (::write(fd, block.data(), block.size()) < 0) break;
            ::fsync(fd);
        }
        ::close(fd);
    }
    std::string _path;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

void BM_SavingFramesOnALockedStore(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        Game game;
        WriteLockHolder lock(game.PrefsPath());
        longest = game.LongestSavingFrameMs();
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_SavingFramesOnALockedStore)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SavingFramesOnABusyDisk(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        Game game;
        BusyDisk disk(game.host.DataDir());
        longest = game.LongestSavingFrameMs();
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_SavingFramesOnABusyDisk)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
