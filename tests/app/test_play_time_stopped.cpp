// The real game in a window, stopped with SIGSTOP and resumed: the time it stood still is not play
// time. The frame clock is monotonic and keeps running through a stop; what one frame may add is capped.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/saving/GameSavingLogic.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string GAME = std::string(HEXFIT_BUILD_DIR) + "/src/hexfit";

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

TEST(PlayTimeStopped, AStopIsNotCountedAsPlayTime) {
    ASSERT_TRUE(fs::exists(GAME)) << "build the game first";
    engine::Log::SetQuiet(true);
    const fs::path dir = fs::path(HEXFIT_BUILD_DIR) / ("play-time-stopped-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ::setenv("HEXFIT_NTP_HOST", "", 1);  // no time server: nothing leaves loopback
    support::GameProcess game(GAME, {"--size", "90x160", "--data-dir", dir.string(), "--frames", "90"});
    ASSERT_TRUE(game.Started());
    // The line comes in one write.
    ASSERT_TRUE(game.WaitForLog("First frame presented")) << game.Log().substr(0, 3000);
    // The game names the steady clock (this process's too) at its first frame, where play time begins.
    const auto at = game.Log().find("(steady clock ");
    ASSERT_NE(at, std::string::npos) << game.Log().substr(0, 3000);
    const double firstFrame = std::stod(game.Log().substr(at + 14));
    game.Signal(SIGSTOP);
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(game.Pid()), &info, WSTOPPED | WNOWAIT), 0);
    // However long the stop is, it must add nothing; the figures below hold at any speed of the machine.
    const auto stopBegan = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double stopped = Seconds(Clock::now() - stopBegan);
    game.Signal(SIGCONT);
    const int status = game.Wait();
    const double lived = Seconds(Clock::now().time_since_epoch()) - firstFrame;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game.Log().substr(0, 3000);

    auto prefs = engine::Preferences::Open((dir / "prefs.db").string());
    ASSERT_NE(prefs, nullptr);
    int playSeconds = -1;
    services::GameSavingLogic logic(nullptr, nullptr);
    ASSERT_TRUE(logic.TryLoadGame(prefs->GetString(services::GameSavingLogic::SAVE_KEY),
                                  [&](const SaveDictionary& data) { playSeconds = data.at("totalTime").get<int>(); }));
    // The frames ran in the time from the first frame to the exit, less the stop; the first frame and the
    // one across the stop add a tenth of a second each at most.
    EXPECT_GE(playSeconds, 0);
    EXPECT_LE(playSeconds, lived - stopped + 0.2) << "lived " << lived << " s after the first frame, stopped "
                                                  << stopped << " s";
    prefs.reset();
    fs::remove_all(dir);
}

}  // namespace
