// A process killed at any step of a save must leave the last committed state behind, complete.
// The child stops itself at a named point of Save() (engine/KillPoint.h), so every kill lands where
// the round means it to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/KillPoint.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Large enough to span several database pages, different for every round.
std::string Payload(int round) {
    // The letter repeats every 26 rounds, so the number added below is what tells round 1 from
    // round 27.
    std::string text(6000, 'a' + static_cast<char>(round % 26));
    text += std::to_string(round);
    return text;
}

// Saves round after round until the armed point kills the process.
[[noreturn]] void SaveUntilKilled(const std::string& path, const char* point, int saveNumber) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    engine::ArmKillPoint(point, saveNumber);
    auto prefs = engine::Preferences::Open(path);
    if (!prefs) _exit(3);
    int round = prefs->GetInt("counter");
    for (;;) {
        ++round;
        // Now and then start from nothing, so a torn clear would show as missing keys.
        if (round % 10 == 0) prefs->DeleteAll();
        prefs->SetInt("counter", round);
        prefs->SetString("payload", Payload(round));
        prefs->SetFloat("half", static_cast<float>(round) * 0.5f);
        if (round % 2 == 1) {
            prefs->SetInt("odd", round);
        } else {
            prefs->DeleteKey("odd");
        }
        if (!prefs->Save()) _exit(4);
    }
}

// Returns the saved round, 0 for a database never saved to.
int CheckConsistent(const std::string& path) {
    auto prefs = engine::Preferences::Open(path);
    EXPECT_NE(prefs, nullptr);
    if (!prefs) return -1;
    // Without the counter nothing else may be there either, as the keys are saved together.
    if (!prefs->HasKey("counter")) {
        EXPECT_TRUE(prefs->Keys().empty());
        return 0;
    }
    const int round = prefs->GetInt("counter");
    EXPECT_EQ(prefs->GetString("payload"), Payload(round));
    EXPECT_EQ(prefs->GetFloat("half"), static_cast<float>(round) * 0.5f);
    const bool odd = round % 2 == 1;
    EXPECT_EQ(prefs->HasKey("odd"), odd);
    if (odd) {
        EXPECT_EQ(prefs->GetInt("odd"), round);
    }
    // counter, payload and half, plus odd in odd rounds; leftovers of another round would raise
    // the count.
    EXPECT_EQ(prefs->Keys().size(), odd ? 4u : 3u);
    return round;
}

struct KillStep {
    const char* point;
    bool committed;  // the save the kill interrupts is on disk
};

constexpr KillStep STEPS[] = {
    {"prefs-write", false},   // inside the transaction, rows half written
    {"prefs-commit", false},  // every row written, no COMMIT yet
    {"prefs-done", true},     // COMMIT returned
};

TEST(PreferencesCrash, KillAtEveryStepOfASaveLeavesTheLastCommittedState) {
    if (!engine::KillPointsHonoured()) GTEST_SKIP() << "built without HEXFIT_TEST_HOOKS";
    const testsupport::TempFolder folder("hexfit-crash");
    const fs::path dir = folder.Path();
    const std::string path = (dir / "prefs.db").string();
    engine::Log::SetQuiet(true);

    std::mt19937 random(20240601u);
    // Up to twelve saves a child: every round crosses a clear (each tenth save) now and then.
    std::uniform_int_distribution<int> saveNumber(1, 12);
    int lastRound = 0;
    for (int kill = 0; kill < 100; ++kill) {
        const KillStep& step = STEPS[kill % std::size(STEPS)];
        const int n = saveNumber(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " at " + step.point + ":" + std::to_string(n));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(path, step.point, n);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with status " << status;

        const int round = CheckConsistent(path);
        ASSERT_FALSE(::testing::Test::HasFailure());
        // The child saved n - 1 rounds to the end; the nth is on disk only when the kill came after its COMMIT.
        ASSERT_EQ(round, lastRound + n - (step.committed ? 0 : 1));
        lastRound = round;
    }
    RecordProperty("saved_rounds", lastRound);
}

}  // namespace
