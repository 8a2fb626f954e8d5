// The real game binary, self-playing world 1, stops itself (SIGKILL) at a named point of each round:
// inside a write of its stored preferences, between the write and the commit, right after the commit,
// or at the start of some frame. Every time, the stored save decodes and holds every level the run had
// reported finished, and the next round goes on from it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/KillPoint.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/saving/DictionaryExtensions.h"
#include "services/saving/GameSavingLogic.h"
#include "support/TempFolder.h"

using namespace services;

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string GAME = std::string(HEXFIT_BUILD_DIR) + "/src/hexfit";
constexpr int ROUNDS = 100;

struct KillPlan {
    const char* point;
    int largestCount;  // the count is drawn from 1 to this
};

// Saves come a few to a level, frames by the hundred: the counts keep a round to about a level.
constexpr KillPlan PLANS[] = {
    {"prefs-write", 4},
    {"prefs-commit", 4},
    {"prefs-done", 4},
    {"frame", 900},
};

struct RoundOutcome {
    std::string log;  // everything the run wrote on its standard error
    int status = 0;
};

// Runs the game from level 1:firstLevel to 1:60 with the kill point armed and waits for its end.
RoundOutcome Play(const std::string& dataDir, int firstLevel, unsigned seed, const std::string& killAt) {
    RoundOutcome outcome;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return outcome;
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
    const std::string setting = "HEXFIT_TEST_KILL_AT=";
    std::vector<std::string> environment = {setting + killAt};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind(setting, 0) != 0) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, GAME.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The pipe ends when the game does, however it ends.
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) != 0) {
        if (n > 0) outcome.log.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR) break;
    }
    ::close(pipeFds[0]);
    if (pid > 0) ::waitpid(pid, &outcome.status, 0);
    else outcome.status = -1;
    return outcome;
}

// The highest level of world 1 the log reports finished, or 0.
int LastFinished(const std::string& log) {
    int last = 0;
    const std::string marker = "[AutoPlay]. Level 1:";
    for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
        const size_t lineEnd = log.find('\n', at);
        const std::string line = log.substr(at, lineEnd == std::string::npos ? std::string::npos : lineEnd - at);
        if (line.find(" finished") != std::string::npos) last = std::max(last, std::stoi(line.substr(marker.size())));
    }
    return last;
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
    if (!engine::KillPointsHonoured()) GTEST_SKIP() << "built without HEXFIT_TEST_HOOKS";
    ASSERT_TRUE(fs::exists(GAME)) << "build the game first";
    engine::Log::SetQuiet(true);
    const testsupport::TempFolder folder("hexfit-kill");
    const std::string dataDir = folder.String();
    std::mt19937 random(20261224);
    int lastFinished = 0;  // highest level of world 1 a run reported finished
    std::map<std::string, int> kills;
    int rounds = 0;
    bool playedToTheEnd = false;
    for (; rounds < ROUNDS && !playedToTheEnd; ++rounds) {
        std::string why;
        const int next = StoredNextLevel(dataDir, why);
        ASSERT_GT(next, 0) << why << " (before round " << rounds << ")";
        ASSERT_GE(next, lastFinished + 1) << "the save lost a finished level (before round " << rounds << ")";
        if (next > 60) break;

        const KillPlan& plan = PLANS[static_cast<size_t>(rounds) % std::size(PLANS)];
        const std::string killAt =
            std::string(plan.point) + ":" + std::to_string(std::uniform_int_distribution<int>(1, plan.largestCount)(random));
        SCOPED_TRACE("round " + std::to_string(rounds) + " from 1:" + std::to_string(next) + ", killed at " + killAt);
        const RoundOutcome outcome = Play(dataDir, next, static_cast<unsigned>(rounds + 1), killAt);
        lastFinished = std::max(lastFinished, LastFinished(outcome.log));
        if (WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0) {
            // The run reached 1:60 before the point came round.
            playedToTheEnd = true;
            continue;
        }
        ASSERT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGKILL)
            << "the game ended with status " << outcome.status << "\n" << outcome.log;
        ASSERT_NE(outcome.log.find("Killed at " + killAt + "\n"), std::string::npos)
            << "killed elsewhere than planned\n" << outcome.log;
        ++kills[plan.point];
    }
    std::string why;
    const int next = StoredNextLevel(dataDir, why);
    EXPECT_GE(next, lastFinished + 1) << why;
    std::string counts;
    int killed = 0;
    for (const auto& [point, count] : kills) {
        counts += (counts.empty() ? "" : ", ") + point + " " + std::to_string(count);
        killed += count;
    }
    std::printf("%d rounds, killed %d times (%s); the last run reported level 1:%d finished\n", rounds, killed,
                counts.c_str(), lastFinished);
    EXPECT_GE(lastFinished, 3) << "the runs got somewhere";
    for (const KillPlan& plan : PLANS) EXPECT_GT(kills[plan.point], 0) << "no round killed at " << plan.point;
}

}  // namespace
