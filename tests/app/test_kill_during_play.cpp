// The real game binary killed (SIGKILL) a hundred times at random moments of a self-play and right
// as it writes a save: every time, the stored save decodes and holds every level the run had
// reported finished.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/saving/DictionaryExtensions.h"
#include "services/saving/GameSavingLogic.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string GAME = std::string(HEXFIT_BUILD_DIR) + "/src/hexfit";
constexpr int ROUNDS = 100;

enum class KillAt { RandomMoment, InsideASave, AfterALevel };

struct Round {
    int firstLevel = 1;
    KillAt when = KillAt::RandomMoment;
    double delaySeconds = 0;  // after start, or after the trigger line
    int saveNumber = 1;       // which save to hit
};

// Starts the game; its log comes back on the returned descriptor.
pid_t Start(const std::string& dataDir, int firstLevel, unsigned seed, int& logFd) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string range = "1:" + std::to_string(firstLevel) + "-1:60";
    const std::string seedText = std::to_string(seed);
    std::vector<std::string> args = {GAME,    "--headless", "--size", "90x160", "--data-dir",
                                     dataDir, "--autoplay", range,    "--seed", seedText};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, GAME.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    logFd = pipeFds[0];
    return pid;
}

// What the stored save holds: the next level of world 1, or 0 when it does not decode.
int StoredNextLevel(const std::string& dataDir, std::string& why) {
    auto prefs = engine::Preferences::Open((fs::path(dataDir) / "prefs.db").string());
    if (!prefs) {
        why = "prefs.db does not open";
        return 0;
    }
    const std::string text = prefs->GetString(GameSavingLogic::SAVE_KEY);
    if (text.empty()) return 1;  // killed before the first save: a fresh game
    GameSavingLogic logic(nullptr, nullptr);
    int next = 0;
    if (!logic.TryLoadGame(text, [&](const SaveDictionary& data) {
            const auto levels = DictionaryExtensions::GetIntArray(data, "unlockLevels");
            next = levels.empty() ? 1 : levels.front();
        })) {
        why = "the stored save does not decode";
        return 0;
    }
    return next;
}

TEST(KillDuringPlay, TheStoredSaveAlwaysDecodesAndIsNeverOlderThanTheLastFinishedLevel) {
    ASSERT_TRUE(fs::exists(GAME)) << "build the game first";
    engine::Log::SetQuiet(true);
    std::string pattern = (fs::temp_directory_path() / "hexfit-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string dataDir = pattern;
    std::mt19937 random(20261224);
    int lastFinished = 0;  // highest level of world 1 a run reported finished
    int savesHit = 0;
    int worldsDone = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string why;
        const int next = StoredNextLevel(dataDir, why);
        ASSERT_GT(next, 0) << why;
        ASSERT_GE(next, lastFinished + 1) << "the save lost a finished level";
        if (next > 60) {
            // The world is done before the kills are: start it again on a fresh folder.
            fs::remove_all(dataDir);
            fs::create_directories(dataDir);
            lastFinished = 0;
            ++worldsDone;
            continue;
        }

        Round plan;
        plan.firstLevel = next;
        // Mostly inside saves and at random early moments (cheap), now and then after a whole level.
        const int kind = round % 10;
        plan.when = kind == 9 ? KillAt::AfterALevel : kind % 2 == 0 ? KillAt::InsideASave : KillAt::RandomMoment;
        plan.delaySeconds =
            std::uniform_real_distribution<double>(0.0, plan.when == KillAt::RandomMoment ? 1.5 : 0.4)(random);
        plan.saveNumber = std::uniform_int_distribution<int>(1, 2)(random);

        int logFd = -1;
        const pid_t pid = Start(dataDir, plan.firstLevel, static_cast<unsigned>(round + 1), logFd);
        ASSERT_GT(pid, 0);
        const Clock::time_point started = Clock::now();
        std::optional<Clock::time_point> killAt;
        if (plan.when == KillAt::RandomMoment)
            killAt =
                started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(plan.delaySeconds));
        std::string pending;
        int saves = 0;
        bool exited = false;
        while (!exited) {
            if (killAt && Clock::now() >= *killAt) break;
            if (Clock::now() - started > std::chrono::seconds(60)) break;  // a stuck run is killed as well
            pollfd p{logFd, POLLIN, 0};
            if (::poll(&p, 1, 5) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(logFd, buffer, sizeof buffer);
            if (n <= 0) {
                exited = true;
                break;
            }
            pending.append(buffer, static_cast<size_t>(n));
            size_t end;
            while ((end = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (line.find("[GameSavingLogic]. Finish SaveGame to string") != std::string::npos &&
                    plan.when == KillAt::InsideASave && ++saves == plan.saveNumber) {
                    // The text is built; the write to disk is under way right now.
                    killAt = Clock::now();
                    ++savesHit;
                }
                const std::string marker = "[AutoPlay]. Level 1:";
                if (const size_t at = line.find(marker);
                    at != std::string::npos && line.find(" finished") != std::string::npos) {
                    const int level = std::stoi(line.substr(at + marker.size()));
                    lastFinished = std::max(lastFinished, level);
                    if (plan.when == KillAt::AfterALevel && !killAt)
                        killAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<double>(plan.delaySeconds));
                }
            }
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(logFd);
    }
    std::string why;
    const int next = StoredNextLevel(dataDir, why);
    EXPECT_GE(next, lastFinished + 1) << why;
    std::printf("killed %d times, %d inside a save; the last run reported level 1:%d finished\n", ROUNDS, savesHit,
                lastFinished);
    EXPECT_TRUE(worldsDone > 0 || lastFinished >= 3) << "the runs got somewhere";
    // Half the rounds aim at a save; a run that plays at full speed may end its levels before the save it
    // waits for, so only a fifth of all kills must land inside one.
    EXPECT_GE(savesHit, 20) << "many kills landed inside a save";
    fs::remove_all(dataDir);
}

}  // namespace
