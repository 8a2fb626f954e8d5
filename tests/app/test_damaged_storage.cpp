// A start on stored data that cannot be read: the data is kept aside, the player is told once in
// their language, and the game saves as usual from then on.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/AppOptions.h"
#include "app/SceneRegistry.h"
#include "dialogs/Toast.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/progression/GameManager.h"
#include "services/core/Initializer.h"
#include "services/localization/Localization.h"
#include "rules/save/Base64.h"
#include "services/saving/DictionaryExtensions.h"
#include "services/saving/GameSavingLogic.h"
#include "support/LoopbackAddresses.h"
#include "support/TempFolder.h"

using namespace services;

namespace {

namespace fs = std::filesystem;

// The key of the notice, not its text. RunGame compares the toast with what Localize gives for
// this key, and separately requires that result to differ from the key itself.
constexpr const char* NOTICE = "Standard/OldProgressKept";

// Binary mode keeps the stream from translating line ends, so the result can be compared byte for
// byte. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A test lays out prefs.db, calls RunGame, then opens the database again to see what was left. The
// folder lives as long as the test, so a second RunGame is the next start on the data the first
// one stored.
class DamagedStorageStart : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetQuiet(true); }

    // Copies taken while the host is alive: the host and its preferences are gone once RunGame
    // returns.
    struct Start {
        bool told = false;  // the notice was on screen
        bool loadSuccess = false;
        std::string savedText;  // what a save of the run stored
        // The last toast seen, whether or not it was the notice, so a failed check can print what
        // was shown instead.
        std::string toldText;
    };

    // One run of the game on the data folder: start, look at the toasts, save, quit.
    Start RunGame() {
        Start start;
        engine::HeadlessHost host(dir.string(), 90, 160);
        EXPECT_TRUE(host.Ok());
        Initializer::ResetForNewRuntime();
        // The data the tests lay out does not hold this flag, so it is set before scene 0 loads.
        host.Rt().Prefs().SetInt("gdpr_shown", 1);
        app::RegisterScenes(host.Rt(), app::AppOptions{});
        host.Rt().LoadSceneNow(0);
        // Serves only the check that the key has a translation. The loop looks the text up afresh,
        // so it compares in the language in force at that frame.
        const std::string expected = Localization::Localize(NOTICE);
        // Ends at the frame that shows the notice; other toasts do not end it. A run without the
        // notice goes through all 240 frames, which is what told == false stands for.
        for (int frame = 0; frame < 240 && !start.told; ++frame) {
            host.Step();
            if (const Toast* toast = Toast::Instance(); toast && toast->IsShowing()) {
                start.toldText = toast->CurrentMessage();
                start.told = start.toldText == Localization::Localize(NOTICE);
            }
        }
        EXPECT_NE(expected, NOTICE) << "the notice is translated";
        GameManager* game = GameManager::Instance();
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value;
        // hence the separate null check below.
        EXPECT_NE(game, nullptr);
        if (game) {
            start.loadSuccess = game->IsLoadSuccess();
            game->SaveGameToPreferences();
        }
        start.savedText = host.Rt().Prefs().GetString(GameSavingLogic::SAVE_KEY);
        for (engine::GameObject* root : host.Rt().RootsInDrawOrder()) engine::GameObject::Destroy(root);
        host.Step();
        return start;
    }

    const testsupport::LoopbackAddresses loopback;
    testsupport::TempFolder folder{"hexfit-damaged"};
    // Must stay declared after folder: members are initialised in order of declaration, and this
    // one reads folder.
    const fs::path dir = folder.Path();
};

TEST_F(DamagedStorageStart, AnUnreadableSaveIsKeptThePlayerToldOnceAndSavingWorks) {
    {
        // The inner block closes this handle before the game opens the same database.
        auto prefs = engine::Preferences::Open((dir / "prefs.db").string());
        // Spaces, a comma and an exclamation mark are outside the Base64 alphabet, so this cannot
        // be the encoded text of a save.
        prefs->SetString(GameSavingLogic::SAVE_KEY, "two finished levels, damaged!");
        prefs->Save();
    }
    const Start first = RunGame();
    EXPECT_TRUE(first.told) << "on screen: '" << first.toldText << "'";
    EXPECT_FALSE(first.loadSuccess);
    EXPECT_FALSE(first.savedText.empty()) << "the run saves again";
    // The run's save has replaced the damaged text under SAVE_KEY, so the backup checked below is
    // where it survives.
    EXPECT_NE(first.savedText, "two finished levels, damaged!");

    const Start second = RunGame();
    EXPECT_FALSE(second.told) << "told once";
    EXPECT_TRUE(second.loadSuccess);

    auto prefs = engine::Preferences::Open((dir / "prefs.db").string());
    std::vector<std::string> backups;
    // rfind with position 0 matches at the start only, so this picks the keys that begin with the
    // prefix.
    for (const std::string& key : prefs->Keys())
        if (key.rfind(GameSavingLogic::BACKUP_KEY_PREFIX, 0) == 0) backups.push_back(key);
    // Two runs, one backup: the second start read a good save and had nothing to set aside.
    // ASSERT, because front() needs an element.
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(prefs->GetString(backups.front()), "two finished levels, damaged!");
}

TEST_F(DamagedStorageStart, ADamagedDatabaseFileIsKeptBesideTheNewOne) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the game starts.
    std::ofstream(dir / "prefs.db", std::ios::binary) << std::string(4096, '\x7f');
    const Start first = RunGame();
    EXPECT_TRUE(first.told) << "on screen: '" << first.toldText << "'";
    EXPECT_FALSE(first.savedText.empty());
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.db.unreadable-", 0) == 0) {
            ++kept;
            // Compared inside EXPECT_TRUE so that a failure does not print 4096 bytes twice.
            EXPECT_TRUE(Bytes(entry.path()) == std::string(4096, '\x7f')) << "kept byte for byte";
        }
    }
    EXPECT_EQ(kept, 1);
    EXPECT_FALSE(RunGame().told);
}

// A save one field of which does not read: that field takes its default, every other one is kept, the
// whole text is kept aside as it was and the player told; the run's save holds the kept fields.
TEST_F(DamagedStorageStart, ASaveFailingPartWayLoadsFieldByField) {
    // Only unlockLevels is at fault, its first element being no number. chest and player come
    // after it, so their values show that reading goes on past the fault.
    const std::string json = R"({"Billing":{},"hints":17,"dailyBonusDay":4,"mapsFinished":7,)"
                             R"("unlockLevels":["abc",5],"chest":{"tokens":999},"player":{"level":3}})";
    const std::string text = Base64::Encode(json);
    {
        auto prefs = engine::Preferences::Open((dir / "prefs.db").string());
        prefs->SetString(GameSavingLogic::SAVE_KEY, text);
        prefs->Save();
    }
    const Start first = RunGame();
    EXPECT_TRUE(first.told) << "on screen: '" << first.toldText << "'";
    ASSERT_FALSE(first.savedText.empty());
    GameSavingLogic logic(nullptr, nullptr);
    SaveDictionary saved;
    ASSERT_TRUE(logic.TryLoadGame(first.savedText, [&](const SaveDictionary& data) { saved = data; }));
    namespace DE = DictionaryExtensions;
    // The fallbacks differ from the stored values (3 against 17, 0 against 4), so a lost field
    // cannot pass for a kept one.
    EXPECT_EQ(DE::GetInt(saved, "hints", 3), 17);
    EXPECT_EQ(DE::GetInt(saved, "dailyBonusDay", 0), 4);
    EXPECT_EQ(DE::GetInt(saved, "mapsFinished", 0), 7);
    EXPECT_EQ(DE::GetInt(DE::GetDictionary(saved, "chest"), "tokens", 0), 999);
    EXPECT_EQ(DE::GetInt(DE::GetDictionary(saved, "player"), "level", 0), 3);
    // The list is replaced as a whole: had only "abc" been dropped, the front would be 5.
    EXPECT_EQ(DE::GetIntArray(saved, "unlockLevels").front(), 1) << "the field that did not read takes its default";

    auto prefs = engine::Preferences::Open((dir / "prefs.db").string());
    std::vector<std::string> backups;
    for (const std::string& key : prefs->Keys())
        if (key.rfind(GameSavingLogic::BACKUP_KEY_PREFIX, 0) == 0) backups.push_back(key);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(prefs->GetString(backups.front()), text);
}

}  // namespace
