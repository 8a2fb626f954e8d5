// The cross-promotion catalogue against a real web server (nginx on a loopback port): first start, a later
// start on the same version, a version change, no network with a complete cache, entries that are left out,
// a count larger than the entries, picture paths that try to leave the cache, and the store link.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/NginxTestServer.h"
#include "engine/Runtime.h"
#include "services/TestLogger.h"
#include "services/core/INetworkChecker.h"
#include "services/ourgames/OurGamesCachePath.h"
#include "services/ourgames/OurGamesManager.h"
#include "support/TempFolder.h"

using namespace services;

namespace {
namespace fs = std::filesystem;

// Runs the catalogue manager as a player would meet it, from download to tapping a game, with
// files served by a local nginx. A case publishes a version, a catalogue and pictures into the
// server's folder, then calls RunOnce, which builds a manager, steps frames until loading ends,
// taps games and destroys it. What carries over between runs is the cache on disk, the server's
// request list and the opened addresses; the log is cleared for each run. Cases therefore check
// what the manager logged, cached, requested and opened. The last case tests the path rule alone,
// without a server.
struct SwitchableNetwork final : INetworkChecker {
    bool available = true;
    bool IsInternetAvailable() override { return available; }
};

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the server can be asked for it.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A small picture of one colour; BMP when asked, to show that the cache keeps PNG whatever came.
void WritePicture(const fs::path& path, Uint32 rgb, bool asBmp = false) {
    fs::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32);
    // The colour is 0xRRGGBB: 0x2f9e44 splits into 0x2f, 0x9e and 0x44. Alpha is fixed at 255.
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 255));
    if (asBmp)
        SDL_SaveBMP(surface, path.string().c_str());
    else
        IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
}

bool IsPng(const fs::path& path) { return ReadText(path).rfind("\x89PNG", 0) == 0; }

// Builds one game object of the catalogue. The values are pasted in without escaping, so names,
// paths and addresses passed here must not contain quotes or backslashes.
std::string Entry(const std::string& name, const std::string& image, const std::string& androidUrl) {
    return R"({"GameName":")" + name + R"(","ImagePath":")" + image + R"(","AndroidUrl":")" + androidUrl +
           R"(","IosUrl":"https://apps.example/)" + name + R"("})";
}

class OurGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!NginxTestServer::IsInstalled())
            GTEST_SKIP() << "nginx is not installed (scripts/setup installs nginx-light)";
        server = std::make_unique<NginxTestServer>(folder / "server");
        ASSERT_TRUE(server->Running()) << server->ErrorLog();
        catalogue = server->Root() / "games-data" / "our-games";
        dataFolder = folder / "data";
    }
    void TearDown() override {
        server.reset();
    }

    // The server's catalogue: version, the document and the pictures it names.
    void Publish(int version, const std::string& catalogueText) {
        // The line break at the end is deliberate: the loader has to accept it, and the cached
        // version is expected without it.
        WriteText(catalogue / "version.txt", std::to_string(version) + "\n");
        WriteText(catalogue / "catalog.txt", catalogueText);
    }
    // Publishes four entries of which two should be offered: Hexfit is the running game itself and
    // NoStore has no Android address. No pictures are written for those two, so the cases using
    // this also show that they do not hold up loading.
    void PublishTwoGames(int version) {
        Publish(version, R"({"GamesCount":4,)"
                         R"("Game0":)" +
                             Entry("Hexfit", "hexfit.png", "https://store.example/details?id=hexfit") + "," +
                             R"("Game1":)" +
                             Entry("Tiles", "pics/tiles.png", "https://store.example/details?id=tiles") + "," +
                             R"("Game2":)" + Entry("NoStore", "nostore.png", "") + "," + R"("Game3":)" +
                             Entry("Blocks", "blocks.bmp", "https://store.example/details?id=blocks") + "}");
        WritePicture(catalogue / "pics" / "tiles.png", 0x2f9e44);
        WritePicture(catalogue / "blocks.bmp", 0x1f6fb5, true);
    }

    // One run of the game: a fresh manager loads, the player taps these games once it is ready, then it goes
    // away. Answers whether it became ready.
    bool RunOnce(const std::vector<std::string>& taps = {"Tiles", "Hexfit"}) {
        logger.lines.clear();
        engine::GameObject* object = nullptr;
        {
            engine::Runtime::BuildBatch batch;
            object = &engine::GameObject::Create("OurGames");
            auto& manager = object->AddComponent<OurGamesManager>();
            manager.SetGameName("Hexfit");
            manager.SetRootUrl(server->BaseUrl() + "/games-data/our-games");
            manager.SetNetworkChecker(&network);
            manager.SetDataFolder(dataFolder);
        }
        host.Step();
        OurGamesManager* manager = object->GetComponent<OurGamesManager>();
        manager->Init(&logger);
        manager->PostStartGame();
        // Only a routine that never ends is cut off: a loaded machine may take many seconds over the downloads.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!manager->IsLoadingFinished() && std::chrono::steady_clock::now() < deadline) {
            host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(manager->IsLoadingFinished()) << "the loading routine ended";
        lastGames.clear();
        for (const GameData& game : manager->Games()) lastGames.push_back(game.GameName);
        const bool ready = manager->IsReady;
        if (ready)
            for (const std::string& name : taps) manager->OpenLink(name);
        engine::GameObject::Destroy(object);
        host.Step();
        return ready;
    }

    // Matches the whole message after the tag, and the error flag too, so a text logged at the
    // wrong level does not count.
    bool Logged(const std::string& message, bool error) const {
        return logger.Has("[OurGamesManager]. " + message, error);
    }
    fs::path Cache() const { return dataFolder / "OurGames"; }

    engine::HeadlessHost host;
    testsupport::TempFolder temp{"hexfit-ourgames"};
    const fs::path folder = temp.Path();
    fs::path catalogue, dataFolder;
    std::unique_ptr<NginxTestServer> server;
    SwitchableNetwork network;
    TestLogger logger;
    std::vector<std::string> lastGames;
};

}  // namespace

TEST_F(OurGamesTest, FirstStartDownloadsAndCachesLaterStartsReadTheCache) {
    PublishTwoGames(3);
    ASSERT_TRUE(RunOnce());
    EXPECT_EQ(lastGames, (std::vector<std::string>{"Tiles", "Blocks"}))
        << "this game and the one without a store page are left out";
    EXPECT_EQ(ReadText(Cache() / "version.txt"), "3");
    EXPECT_EQ(ReadText(Cache() / "catalog.txt"), ReadText(catalogue / "catalog.txt"));
    EXPECT_TRUE(IsPng(Cache() / "pics/tiles.png"));
    EXPECT_TRUE(IsPng(Cache() / "blocks.bmp")) << "cached as PNG whatever the server sent";
    EXPECT_EQ(server->RequestedPaths().size(), 4u);

    // The store link names this game as the referrer; only web addresses are opened.
    const std::vector<std::string>& opened = host.Rt().OpenedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.example/details?id=tiles&referrer=utm_source%3Dmy_games%26utm_medium%3DHexfit");
    EXPECT_TRUE(Logged("Wrong gama name: 'Hexfit'", true));

    // The same server version later: only the version is asked for, the rest comes from the cache.
    ASSERT_TRUE(RunOnce());
    const std::vector<std::string> paths = server->RequestedPaths();
    ASSERT_EQ(paths.size(), 5u);
    EXPECT_EQ(paths.back(), "/games-data/our-games/version.txt");
    EXPECT_EQ(lastGames, (std::vector<std::string>{"Tiles", "Blocks"}));

    // Without network a complete cache is enough.
    network.available = false;
    ASSERT_TRUE(RunOnce());
    EXPECT_EQ(server->RequestedPaths().size(), 5u) << "nothing asked of the server";
}

TEST_F(OurGamesTest, AVersionChangeClearsTheCacheAndDownloadsAgain) {
    PublishTwoGames(3);
    ASSERT_TRUE(RunOnce());
    // Version 2 (lower counts as a change too) with another catalogue.
    Publish(
        2, R"({"GamesCount":1,"Game0":)" + Entry("Stars", "stars.png", "https://store.example/details?id=stars") + "}");
    WritePicture(catalogue / "stars.png", 0xe8590c);

    ASSERT_TRUE(RunOnce());
    EXPECT_FALSE(fs::exists(Cache() / "pics/tiles.png")) << "the old pictures are deleted";
    EXPECT_FALSE(fs::exists(Cache() / "blocks.bmp"));
    EXPECT_TRUE(fs::exists(Cache() / "stars.png"));
    EXPECT_EQ(ReadText(Cache() / "version.txt"), "2");
    EXPECT_EQ(lastGames, (std::vector<std::string>{"Stars"}));
}

TEST_F(OurGamesTest, NoNetworkAndNoCacheEndsWithNoVersion) {
    PublishTwoGames(1);
    network.available = false;
    EXPECT_FALSE(RunOnce());
    EXPECT_TRUE(lastGames.empty());
    EXPECT_TRUE(server->RequestedPaths().empty());
}

TEST_F(OurGamesTest, ACountLargerThanTheEntriesFailsTheCatalogue) {
    // The count promises Game0 to Game2 but Game2 is absent. The whole catalogue is refused; the
    // two good entries are not used on their own.
    Publish(5, R"({"GamesCount":3,"Game0":)" + Entry("Tiles", "t.png", "https://store.example/t") + "," +
                   R"("Game1":)" + Entry("Blocks", "b.png", "https://store.example/b") + "}");
    EXPECT_FALSE(RunOnce());
    EXPECT_TRUE(logger.HasStartingWith("[OurGamesManager]. Load exception: ", true));
    EXPECT_TRUE(Logged("CatalogJson is incorrect", true));
    EXPECT_TRUE(Logged("Catalog not loaded", true));

    // A version file that is no number.
    WriteText(catalogue / "version.txt", "v7");
    EXPECT_FALSE(RunOnce());
    EXPECT_TRUE(Logged("Wrong version file content: v7", true));
}

TEST_F(OurGamesTest, PicturePathsThatLeaveTheCacheGetNoPicture) {
    // A file the catalogue would overwrite if its paths were trusted.
    const fs::path outside = dataFolder / "escape.png";
    const fs::path absolute = folder / "absolute.png";
    WritePicture(server->Root() / "games-data" / "escape.png", 0xff0000);
    Publish(4, R"({"GamesCount":3,"Game0":)" + Entry("Up", "../escape.png", "https://store.example/up") + "," +
                   R"("Game1":)" + Entry("Root", absolute.string(), "https://store.example/root") + "," +
                   R"("Game2":)" + Entry("Deep", "a/../../escape.png", "https://store.example/deep") + "}");
    EXPECT_FALSE(RunOnce());
    EXPECT_TRUE(Logged("Images not loaded", true));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(absolute));
    for (const std::string& path : server->RequestedPaths()) EXPECT_EQ(path.find(".."), std::string::npos) << path;
}

TEST_F(OurGamesTest, OnlyWebAddressesAreOpened) {
    // The store addresses come from the network too: another scheme, or an address with a space that another
    // program would split, is listed but never opened.
    Publish(6, R"({"GamesCount":3,"Game0":)" + Entry("Web", "w.png", "http://store.example/w") + "," + R"("Game1":)" +
                   Entry("File", "f.png", "file:///etc/passwd?") + "," + R"("Game2":)" +
                   Entry("Split", "s.png", "https://store.example/s --flag") + "}");
    for (const char* picture : {"w.png", "f.png", "s.png"}) WritePicture(catalogue / picture, 0x7048e8);
    ASSERT_TRUE(RunOnce({"Web", "File", "Split"}));
    EXPECT_EQ(host.Rt().OpenedUrls(),
              std::vector<std::string>{"http://store.example/w&referrer=utm_source%3Dmy_games%26utm_medium%3DHexfit"});
}

TEST(OurGamesCachePath, OnlyPlainRelativePathsInsideTheFolder) {
    const testsupport::TempFolder temp("hexfit-ourgames");
    const fs::path base = temp.Path();
    struct Case {
        std::string path;
        bool allowed;
    };
    for (const Case& c : {Case{"a.png", true}, Case{"pics/a.png", true}, Case{"./a.png", true}, Case{"", false},
                          Case{"..", false}, Case{"../a.png", false}, Case{"pics/../../a.png", false},
                          Case{"pics/../a.png", false}, Case{"/etc/passwd", false}, Case{"..\\a.png", false},
                          Case{".", false}, Case{std::string("a\0b", 3), false}}) {
        EXPECT_EQ(OurGamesCachePath::PicturePath(base, c.path).has_value(), c.allowed) << c.path;
    }
    // A link inside the folder that points out of it.
    std::error_code error;
    fs::create_directories(base, error);
    fs::remove(base / "out", error);
    fs::create_directory_symlink(fs::temp_directory_path(), base / "out", error);
    if (!error) {
        EXPECT_FALSE(OurGamesCachePath::PicturePath(base, "out/a.png").has_value());
    }
}

namespace {

// 122 bytes that declare a picture of 30000 × 30000.
const std::string SVG_BOMB =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"><rect width="1" height="1"/></svg>)";

// A real PNG past the side limit (all one colour, so the file is small).
void WriteLargePng(const fs::path& path, int side) {
    fs::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
}

}  // namespace

TEST_F(OurGamesTest, PictureBombsAreRefusedBeforeDecodingAndNeverCached) {
    PublishTwoGames(3);
    WriteText(catalogue / "pics" / "tiles.png", SVG_BOMB);
    WriteLargePng(catalogue / "blocks.bmp", 4096);
    EXPECT_FALSE(RunOnce());
    EXPECT_TRUE(Logged("Images not loaded", true));
    EXPECT_FALSE(fs::exists(Cache() / "pics/tiles.png"));
    EXPECT_FALSE(fs::exists(Cache() / "blocks.bmp"));
    EXPECT_TRUE(logger.Contains("an SVG of 30000x30000, more than 2048 a side")) << logger.Dump();
    EXPECT_TRUE(logger.Contains("a picture of 4096x4096, more than 2048 a side")) << logger.Dump();
}

TEST_F(OurGamesTest, ABombFoundInTheCacheIsDroppedAndFetchedAgain) {
    PublishTwoGames(3);
    ASSERT_TRUE(RunOnce());
    // Planted by an older build, or by hand: every later start would pay for it.
    WriteLargePng(Cache() / "pics/tiles.png", 4096);
    WriteText(Cache() / "blocks.bmp", SVG_BOMB);
    ASSERT_TRUE(RunOnce());
    EXPECT_TRUE(logger.Contains("Cached picture dropped")) << logger.Dump();
    EXPECT_TRUE(IsPng(Cache() / "pics/tiles.png"));
    EXPECT_LT(fs::file_size(Cache() / "pics/tiles.png"), 10'000u) << "the server's small picture replaced it";
    EXPECT_TRUE(IsPng(Cache() / "blocks.bmp"));
}
