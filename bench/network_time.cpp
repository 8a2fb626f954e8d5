// The longest frame of a start and of a resume while the time server never answers: the exchange runs off
// the main thread, so no frame waits for its 2 s time-out. The game is the real one (application template,
// home scene); only its time sources point at a silent server on loopback.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "app/AppOptions.h"
#include "app/SceneRegistry.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/core/INetworkChecker.h"
#include "services/core/Initializer.h"
#include "services/time/ServerTimeEntity.h"
#include "services/time/SystemTimeEntity.h"
#include "services/time/TimeManager.h"

using namespace services;

using namespace engine;
using WallClock = std::chrono::steady_clock;

namespace {

// A bound UDP port that reads nothing and answers nothing.
class SilentTimeServer {
public:
    SilentTimeServer() {
        _fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~SilentTimeServer() { ::close(_fd); }
    uint16_t Port() const { return _port; }

private:
    int _fd = -1;
    uint16_t _port = 0;
};

class AlwaysOnline final : public INetworkChecker {
public:
    bool IsInternetAvailable() override { return true; }
};

struct Game {
    // A small frame: the software drawing of a full-size one (bench_scenes) would hide what this measures.
    HeadlessHost host{"", 90, 160};
    SilentTimeServer server;
    AlwaysOnline online;

    Game() {
        Log::SetQuiet(true);
        ::unsetenv("HEXFIT_REMOTE_CONFIG_URL");
        ::unsetenv("HEXFIT_OUR_GAMES_URL");
        Initializer::ResetForNewRuntime();
        host.Rt().Prefs().SetInt("gdpr_shown", 1);
        app::RegisterScenes(host.Rt(), app::AppOptions{});
        host.Rt().LoadSceneNow(0);
        // The template is built, nothing has started: network time first, as the windowed game has it.
        TimeManager* time = TimeManager::Instance();
        auto& serverObject = GameObject::Create("ServerTime", &time->gameObject());
        auto& entity = serverObject.AddComponent<ServerTimeEntity>(
            StandardServerTimeGetter("127.0.0.1", server.Port(), StandardServerTimeGetter::TIMEOUT));
        entity.SetPriority(1);
        entity.SetNetworkChecker(&online);
        auto& system = GameObject::Create("SystemTime", &time->gameObject()).AddComponent<SystemTimeEntity>();
        time->SetEntities({Ref<TimeEntity>(&entity), Ref<TimeEntity>(&system)});
    }
    ~Game() {
        for (GameObject* root : host.Rt().RootsInDrawOrder()) GameObject::Destroy(root);
        host.Step();
    }
    // Steps frames until the time question has its answer (the time-out) and a few more; the longest frame.
    double LongestFrameMsUntilAnswered() {
        double longest = 0;
        int after = 0;
        const auto deadline = WallClock::now() + std::chrono::seconds(10);
        while (after < 10 && WallClock::now() < deadline) {
            const auto started = WallClock::now();
            host.Step();
            const double ms = std::chrono::duration<double, std::milli>(WallClock::now() - started).count();
            longest = std::max(longest, ms);
            TimeManager* time = TimeManager::Instance();
            if (time && !time->IsRequestPending()) ++after;
        }
        return longest;
    }
};

// The first frame builds and starts everything (its own figure in bench_scenes); the frames after it are the
// ones a player would see stall.
void BM_StartWithSilentTimeServer(benchmark::State& state) {
    double firstFrame = 0, longestAfter = 0, waitedMs = 0;
    for (auto _ : state) {
        Game game;
        const auto started = WallClock::now();
        game.host.Step();
        firstFrame = std::chrono::duration<double, std::milli>(WallClock::now() - started).count();
        longestAfter = game.LongestFrameMsUntilAnswered();
        waitedMs = std::chrono::duration<double, std::milli>(WallClock::now() - started).count();
    }
    state.counters["first_frame_ms"] = firstFrame;
    state.counters["longest_later_frame_ms"] = longestAfter;
    state.counters["time_answer_after_ms"] = waitedMs;
}
BENCHMARK(BM_StartWithSilentTimeServer)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ResumeWithSilentTimeServer(benchmark::State& state) {
    Game game;
    game.host.Step();
    game.LongestFrameMsUntilAnswered();
    double longest = 0;
    for (auto _ : state) {
        game.host.Rt().SetApplicationPaused(true);
        game.host.Step();
        game.host.Rt().SetApplicationPaused(false);
        longest = std::max(longest, game.LongestFrameMsUntilAnswered());
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_ResumeWithSilentTimeServer)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
