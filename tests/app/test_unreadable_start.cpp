// The game started from a folder the system will not let it look into: no exception escapes, the
// game finds its assets elsewhere and runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

const fs::path GAME = fs::path(HEXFIT_BUILD_DIR) / "src" / "hexfit";

support::ShellOutcome RunFrom(const fs::path& binary, const fs::path& dataDir) {
    return support::RunShell("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + binary.string() +
                             "' --headless --frames 2 --size 90x160 --data-dir '" + dataDir.string() + "'");
}

class UnreadableStart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(GAME)) << "build the game first";
        // Inside the build tree, so the game can be linked there rather than copied.
        dir = fs::path(HEXFIT_BUILD_DIR) / ("unreadable-start-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "bin");
        binary = dir / "bin" / "hexfit";
        std::error_code error;
        fs::create_hard_link(GAME, binary, error);
        if (error) fs::copy_file(GAME, binary);
    }
    void TearDown() override {
        std::error_code error;
        fs::permissions(dir / "locked", fs::perms::owner_all, error);
        fs::remove_all(dir, error);
    }
    fs::path dir, binary;
};

TEST_F(UnreadableStart, AnAssetsPathTheSystemRefusesIsPassedOver) {
    // "assets" beside the binary is a link to itself: looking at it fails with "too many levels of
    // symbolic links" (it used to end the game with an uncaught filesystem error).
    fs::create_symlink("assets", dir / "bin" / "assets");
    const support::ShellOutcome looped = RunFrom(binary, dir / "data");
    EXPECT_EQ(looped.status, 0) << looped.output.substr(0, 2000);
    EXPECT_EQ(looped.output.find("terminate called"), std::string::npos);

    // A folder without search permission on the way (only a user other than root is refused).
    if (::geteuid() != 0) {
        fs::remove(dir / "bin" / "assets");
        fs::create_directories(dir / "locked");
        fs::create_symlink(dir / "locked" / "assets", dir / "bin" / "assets");
        fs::permissions(dir / "locked", fs::perms::none);
        const support::ShellOutcome locked = RunFrom(binary, dir / "data");
        EXPECT_EQ(locked.status, 0) << locked.output.substr(0, 2000);
    }
}

}  // namespace
