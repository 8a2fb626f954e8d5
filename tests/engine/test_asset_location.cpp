// Finding the game's data from the executable's folder: build tree, tools, installed tree, nothing.
#include "engine/AssetLocation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class AssetLocation : public ::testing::Test {
protected:
    void Folder(const fs::path& relative) { fs::create_directories(root / relative); }
    void Assets(const fs::path& relative) {
        Folder(relative);
        std::ofstream(root / relative / engine::ASSETS_MARKER) << "test\n";
    }

    testsupport::TempFolder folder{"hexfit-assets"};
    const fs::path root = folder.Path();
};

struct LayoutCase {
    const char* name;
    const char* assets;  // where the marked folder is
    const char* exe;     // the executable's folder
};

TEST_F(AssetLocation, FoundFromTheExecutableInEveryLayout) {
    const LayoutCase cases[] = {
        {"game in a build tree", "build/assets", "build/src"},    {"test or benchmark", "build/assets", "build/tests"},
        {"tool", "build/assets", "build/tools/levels"},           {"installed tree", "usr/share/hexfit", "usr/bin"},
        {"installed in games/", "usr/share/hexfit", "usr/games"}, {"beside the executable", "game/assets", "game"},
    };
    for (const LayoutCase& c : cases) {
        fs::remove_all(root);
        fs::create_directories(root);
        Assets(c.assets);
        Folder(c.exe);
        EXPECT_EQ(engine::FindAssetsDir(root / c.exe), root / c.assets) << c.name;
    }
}

TEST_F(AssetLocation, AFolderWithoutTheMarkerIsNotTaken) {
    // A source tree's own assets folder (no marker) two levels up must not pass for the built one.
    Folder("src/assets/Levels");
    Folder("src/build/src");
    EXPECT_FALSE(engine::FindAssetsDir(root / "src/build/src"));
    EXPECT_FALSE(engine::FindAssetsDir({}));
    // The nearer folder wins when both a build copy and an installed tree could be reached.
    Assets("prefix/bin/assets");
    Assets("prefix/share/hexfit");
    EXPECT_EQ(engine::FindAssetsDir(root / "prefix/bin"), root / "prefix/bin/assets");
}

TEST_F(AssetLocation, EditableOriginalsOfABuildTreeAreTheSourceTreesAssets) {
    Folder("source/assets/Levels");
    Assets("build/assets");
    std::ofstream(root / "build" / "CMakeCache.txt")
        << "CMAKE_BUILD_TYPE:STRING=Release\nCMAKE_HOME_DIRECTORY:INTERNAL=" << (root / "source").string() << "\n";
    EXPECT_EQ(engine::EditableAssetsDir(root / "build/assets"), root / "source/assets");
    Assets("usr/share/hexfit");
    EXPECT_EQ(engine::EditableAssetsDir(root / "usr/share/hexfit"), root / "usr/share/hexfit");
}

}  // namespace
