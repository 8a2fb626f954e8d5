// The real game binary, headless, asked to stop with SIGTERM or SIGINT: it ends as a closed window does,
// with its progress saved, instead of running on until it is killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "services/saving/GameSavingLogic.h"
#include "support/SpawnDefaults.h"
#include "support/TempFolder.h"

using namespace services;

// POSIX leaves this declaration to the program. The spawned game is handed the test's own
// environment through it.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string GAME = std::string(HEXFIT_BUILD_DIR) + "/src/hexfit";

// Reads the game's log until a line holds `text` or the time is up.
bool WaitForLine(int fd, const std::string& text, std::chrono::seconds limit) {
    // Everything read so far is kept, because one read can end in the middle of the text: "First
    // fra" and then "me drawn" still match.
    std::string seen;
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        // The short 20 ms wait brings the loop back to check the deadline even when the game
        // writes nothing.
        if (::poll(&p, 1, 20) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Zero means the writing end is closed, so the game has ended and no further line can
        // come; the wait stops early.
        if (n <= 0) return false;
        seen.append(buffer, static_cast<size_t>(n));
        if (seen.find(text) != std::string::npos) return true;
    }
    return false;
}

// Waits for the child to end; false when it is still running after the limit.
bool WaitForExit(pid_t pid, int& status, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        // WNOHANG makes waitpid return 0 at once while the child runs. When it returns the pid,
        // the child is reaped and its status filled in, so the caller must not wait for that pid
        // again.
        if (::waitpid(pid, &status, WNOHANG) == pid) return true;
        ::usleep(20000);
    }
    return false;
}

TEST(GameSignals, AHeadlessRunStopsSavedOnSigtermAndSigint) {
    ASSERT_TRUE(fs::exists(GAME)) << "build the game first";
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const testsupport::TempFolder folder("hexfit-signal");
        const std::string dir = folder.String();
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        // The frame count keeps the run from ending by itself: finishing within the 90 s of waits
        // below would take over a million frames a second.
        std::vector<std::string> args = {GAME,         "--headless", "--size",   "90x160",
                                         "--data-dir", dir,          "--frames", "100000000"};
        std::vector<char*> argv;
        // These pointers lead into the strings of args, which must stay unchanged until the spawn.
        // The list ends with a null pointer, as posix_spawn requires.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        const testsupport::DefaultSignalsSpawn attributes;
        ASSERT_EQ(posix_spawn(&pid, GAME.c_str(), &actions, attributes.Get(), argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);

        // The signal is sent once the game is drawing, not while it starts up. A failed
        // expectation doesn't leave the test here, so the child is still signalled and reaped.
        EXPECT_TRUE(WaitForLine(pipeFds[0], "First frame drawn", std::chrono::seconds(60)));
        ::kill(pid, signal);
        int status = 0;
        const bool ended = WaitForExit(pid, status, std::chrono::seconds(30));
        // A game that ignored the signal is killed and reaped, so no process outlives the test.
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        ::close(pipeFds[0]);
        EXPECT_TRUE(ended) << "still running 30 s after the signal";
        // True only for a process that exited by itself; one that died of the signal fails here,
        // and its exit code would mean nothing.
        EXPECT_TRUE(WIFEXITED(status));
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), engine::Runtime::EXIT_STOPPED_BY_SIGNAL);
        }
        // The preferences are opened only after the game's process is gone, so this reads what it
        // left on disk.
        auto prefs = engine::Preferences::Open((fs::path(dir) / "prefs.db").string());
        ASSERT_NE(prefs, nullptr);
        EXPECT_FALSE(prefs->GetString(GameSavingLogic::SAVE_KEY).empty()) << "the progress was saved";
    }
}

}  // namespace
