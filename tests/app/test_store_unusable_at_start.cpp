// The real game started on a store it cannot use: prefs.db that is not a file (a folder, a pipe,
// /dev/zero), or a store on a disk that is full or mounted read-only. The game neither hangs nor moves the thing aside; it
// tells the player that progress is not kept, and a save such a disk holds is loaded, not replaced by a
// fresh game, and left byte for byte as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

const std::string GAME = std::string(HEXFIT_BUILD_DIR) + "/src/hexfit";
constexpr const char* NOT_KEPT = "Stored preferences cannot be written; the player's progress is not kept";

using Outcome = support::ShellOutcome;
using support::RunShell;

std::string GameCommand(const fs::path& dir, const std::string& extra) {
    return "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HEXFIT_NTP_HOST= '" + GAME +
           "' --headless --size 90x160 --data-dir '" + dir.string() + "' " + extra;
}

bool ExitedCleanly(const Outcome& outcome) { return WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0; }

std::string Bytes(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

class StoreUnusableAtStart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(GAME)) << "build the game first";
        dir = fs::path(HEXFIT_BUILD_DIR) / ("store-unusable-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(StoreUnusableAtStart, AStoreThatIsNoFileIsLeftAloneAndThePlayerIsTold) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> stillThere;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }},
        {"a pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/dev/zero"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        c.make(data / "prefs.db");
        const Outcome run = RunShell(GameCommand(data, "--frames 240"));
        EXPECT_TRUE(ExitedCleanly(run)) << run.output.substr(0, 3000);
        EXPECT_NE(run.output.find(NOT_KEPT), std::string::npos) << run.output.substr(0, 3000);
        EXPECT_TRUE(c.stillThere(data / "prefs.db"));
        for (const auto& entry : fs::directory_iterator(data))
            EXPECT_EQ(entry.path().filename().string().find("prefs.db."), std::string::npos) << entry.path();
    }
}

TEST_F(StoreUnusableAtStart, AFullDiskOrReadOnlyFolderLoadsTheSaveItHoldsAndLeavesItAsItWas) {
    if (::geteuid() != 0 || RunShell("unshare -m true").status != 0)
        GTEST_SKIP() << "mounting a small disk needs root and a mount namespace";
    // A real save: three levels played on an ordinary folder.
    const fs::path source = dir / "source";
    const Outcome played = RunShell(GameCommand(source, "--autoplay 1:1-1:3"));
    ASSERT_TRUE(ExitedCleanly(played)) << played.output.substr(0, 3000);
    const std::string before = Bytes(source / "prefs.db");
    ASSERT_FALSE(before.empty());

    // In a mount namespace of its own, so the mounts go with the shell whatever happens.
    const fs::path disk = dir / "disk";
    const std::string copySave = "cp '" + (source / "prefs.db").string() + "' '" + disk.string() + "/'";
    struct Case {
        const char* name;
        std::string prepare;
    };
    const Case cases[] = {
        {"a full disk", "mount -t tmpfs -o size=1m tmpfs '" + disk.string() + "' && " + copySave + " && (dd if=/dev/zero of='" +
                            disk.string() + "/fill' bs=4k 2>/dev/null; true)"},
        {"a read-only folder", copySave + " && mount --bind '" + disk.string() + "' '" + disk.string() +
                                   "' && mount -o remount,bind,ro '" + disk.string() + "'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(disk);
        fs::create_directories(disk);
        const std::string script = c.prepare + " && " + GameCommand(disk, "--frames 240") + "; status=$?; cp '" +
                                   disk.string() + "/prefs.db' '" + (dir / "after.db").string() + "'; exit $status";
        const Outcome run = RunShell("unshare -m sh -c \"" + script + "\"");
        EXPECT_TRUE(ExitedCleanly(run)) << run.output.substr(0, 4000);
        EXPECT_NE(run.output.find("Loading progress finished"), std::string::npos) << "the save was loaded";
        EXPECT_EQ(run.output.find("Save data is empty"), std::string::npos) << "no fresh game in its place";
        EXPECT_NE(run.output.find(NOT_KEPT), std::string::npos) << run.output.substr(0, 4000);
        EXPECT_EQ(Bytes(dir / "after.db"), before);
    }
}

}  // namespace
