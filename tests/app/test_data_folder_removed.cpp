// The whole data folder removed while the real game plays: the next save makes it again, with the
// current progress, and the folder is held again by the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/DataFolderLock.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/saving/DictionaryExtensions.h"
#include "services/saving/GameSavingLogic.h"
#include "support/GameProcess.h"

using namespace services;

namespace {

namespace fs = std::filesystem;

const std::string GAME = std::string(HEXFIT_BUILD_DIR) + "/src/hexfit";

TEST(DataFolderRemoved, TheNextSaveMakesItAgainWithTheCurrentProgress) {
    ASSERT_TRUE(fs::exists(GAME)) << "build the game first";
    engine::Log::SetQuiet(true);
    const fs::path dir = fs::path(HEXFIT_BUILD_DIR) / ("folder-removed-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    support::GameProcess game(GAME, {"--headless", "--size", "90x160", "--data-dir", dir.string(), "--autoplay",
                                     "1:1-1:60", "--seed", "3"});
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitForLog("[AutoPlay]. Level 1:1 finished")) << game.Log().substr(0, 3000);
    // Stopped while the folder goes, so nothing of it is being written at that moment.
    game.Signal(SIGSTOP);
    fs::remove_all(dir);
    ASSERT_FALSE(fs::exists(dir));
    game.Signal(SIGCONT);
    ASSERT_TRUE(game.WaitForLog("it is made again")) << game.Log().substr(0, 3000);
    ASSERT_TRUE(game.WaitForLog("[AutoPlay]. Level 1:4 finished")) << game.Log().substr(0, 3000);
    game.Signal(SIGSTOP);
    EXPECT_TRUE(engine::DataFolderLock::IsHeldElsewhere(dir.string())) << "held again";
    game.Signal(SIGKILL);
    game.Wait();

    auto prefs = engine::Preferences::Open((dir / "prefs.db").string());
    ASSERT_NE(prefs, nullptr);
    int next = 0;
    GameSavingLogic logic(nullptr, nullptr);
    ASSERT_TRUE(logic.TryLoadGame(prefs->GetString(GameSavingLogic::SAVE_KEY), [&](const SaveDictionary& data) {
        const auto levels = DictionaryExtensions::GetIntArray(data, "unlockLevels");
        next = levels.empty() ? 1 : levels.front();
    }));
    EXPECT_GE(next, 5) << "the four levels reported finished are all in the save";
    prefs.reset();
    fs::remove_all(dir);
}

}  // namespace
