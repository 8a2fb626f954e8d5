// One game per data folder: while a real game runs on a folder, a second start on it ends at once with
// its own exit code and touches nothing there, and hexfit-save will not restore into it; once the first
// game is killed the kernel has let go of the lock and the folder starts again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/DataFolderInUse.h"
#include "engine/DataFolderLock.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

const std::string GAME = std::string(HEXFIT_BUILD_DIR) + "/src/hexfit";
const std::string SAVE_TOOL = std::string(HEXFIT_BUILD_DIR) + "/tools/save/hexfit-save";

using Outcome = support::ShellOutcome;
using support::RunShell;

Outcome RunGame(const fs::path& dir, const std::string& extra = "") {
    return RunShell("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HEXFIT_NTP_HOST= '" + GAME +
               "' --headless --frames 2 --size 90x160 --data-dir '" + dir.string() + "' " + extra);
}

// Every file of the folder with its bytes and change time: what "touched" would alter.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        std::ostringstream bytes;
        if (entry.is_regular_file()) bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[fs::relative(entry.path(), dir).string()] =
            std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + ":" + bytes.str();
    }
    return files;
}

class OneGamePerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(GAME)) << "build the game first";
        dir = fs::path(HEXFIT_BUILD_DIR) / ("one-game-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A game that plays on until it is stopped, once it holds the folder.
    std::unique_ptr<support::GameProcess> StartHolder() {
        auto holder = std::make_unique<support::GameProcess>(
            GAME, std::vector<std::string>{"--headless", "--size", "90x160", "--data-dir", dir.string(), "--autoplay",
                                           "1:1-1:60", "--seed", "7"});
        EXPECT_TRUE(holder->Started());
        EXPECT_TRUE(holder->WaitForLog("stored data: ")) << holder->Log();
        return holder;
    }

    fs::path dir;
};

TEST_F(OneGamePerFolder, ASecondGameEndsWithoutTouchingTheFolder) {
    auto holder = StartHolder();
    ASSERT_TRUE(engine::DataFolderLock::IsHeldElsewhere(dir.string()));
    // Stopped, the first game still holds the folder but changes nothing in it meanwhile.
    holder->Signal(SIGSTOP);
    const auto before = Snapshot(dir);

    for (const std::string extra : {"", "--autoplay 1:1-1:3"}) {
        SCOPED_TRACE(extra);
        const Outcome second = RunGame(dir, extra);
        ASSERT_TRUE(WIFEXITED(second.status)) << second.output;
        EXPECT_EQ(WEXITSTATUS(second.status), app::EXIT_DATA_FOLDER_IN_USE) << second.output;
        EXPECT_NE(second.output.find("Another game is running with the data folder"), std::string::npos)
            << second.output;
        EXPECT_EQ(Snapshot(dir), before);
    }

    holder->Signal(SIGCONT);
    holder->Signal(SIGKILL);
    holder->Wait();
    // The kill let go of the lock: the folder is free again, with no file left to clean up.
    EXPECT_FALSE(engine::DataFolderLock::IsHeldElsewhere(dir.string()));
    const Outcome after = RunGame(dir);
    EXPECT_TRUE(WIFEXITED(after.status) && WEXITSTATUS(after.status) == 0) << after.output;
}

TEST_F(OneGamePerFolder, TheSaveToolWillNotRestoreWhileTheGameRuns) {
    ASSERT_TRUE(fs::exists(SAVE_TOOL)) << "build hexfit-save first";
    const std::string restore = "'" + SAVE_TOOL + "' restore --data-dir '" + dir.string() + "' save.backup-20250101-000000";
    auto holder = StartHolder();
    holder->Signal(SIGSTOP);
    const auto before = Snapshot(dir);
    const Outcome refused = RunShell(restore);
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("The game is running"), std::string::npos) << refused.output;
    EXPECT_EQ(Snapshot(dir), before);

    holder->Signal(SIGKILL);
    holder->Wait();
    // Without the game the same command goes on to look for the backup (there is none).
    const Outcome looked = RunShell(restore);
    EXPECT_EQ(looked.output.find("The game is running"), std::string::npos) << looked.output;
}

}  // namespace
