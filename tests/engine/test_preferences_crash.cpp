// A process killed at random moments while saving must leave a complete state behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/Log.h"
#include "engine/Preferences.h"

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

// Runs in the forked child until it is killed. It leaves by _exit so that the exit handlers copied
// from the test process don't run twice.
[[noreturn]] void SaveForever(const std::string& path) {
    auto prefs = engine::Preferences::Open(path);
    if (!prefs) _exit(3);
    // Goes on from the round last saved, so the counter grows across kills.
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
            // The key comes and goes with each round, so a deletion torn from its save would show.
            // Round 7 has half = 3.5 and odd = 7; round 10 has half = 5 and no odd.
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

class PreferencesCrash : public ::testing::Test {};

TEST_F(PreferencesCrash, KillAtRandomMomentsLeavesLastSavedState) {
    std::string pattern = (fs::temp_directory_path() / "hexfit-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const std::string path = (dir / "prefs.db").string();
    engine::Log::SetQuiet(true);

    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> delayMicros(0, 10000);
    int lastRound = 0;
    for (int kill = 0; kill < 100; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // SaveForever doesn't return, so the child can't go on into this loop.
        if (child == 0) SaveForever(path);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // The child must be gone before the check opens the file, or it could still be writing.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped on its own, status " << status;

        const int round = CheckConsistent(path);
        // The checks inside CheckConsistent don't stop the test, so it is stopped here, with the
        // state of the first bad kill.
        ASSERT_FALSE(::testing::Test::HasFailure()) << "after kill " << kill;
        // Equal is fine: the child may die before its first save.
        EXPECT_GE(round, lastRound) << "a saved round was lost";
        lastRound = round;
    }
    // Guards against passing on empty databases alone.
    EXPECT_GT(lastRound, 0) << "the children never got to save";
    RecordProperty("saved_rounds", lastRound);
    fs::remove_all(dir);
}

}  // namespace
