// Self-play through the real input path: the first five levels of world 1, then the stored save read back
// with the save tool: the sixth level unlocked, five levels finished, and exactly what five first completions
// pay (10 experience, 40 keys and (next level + 9) score each, no booster held).
// And all of world 1 played by key presses alone.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/AutoPlay.h"
#include "app/GameSceneFixture.h"

namespace {

using scenetest::GameScenes;

const std::string SAVE_TOOL = std::string(HEXFIT_BUILD_DIR) + "/tools/save/hexfit-save";

// Runs a command and answers what it printed (empty when it failed).
std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    return ::pclose(pipe) == 0 ? out : std::string();
}

// The stored save text, as the save tool lists the data folder's preferences.
std::string StoredSaveText(const std::string& dataDir) {
    const std::string listing = Output("'" + SAVE_TOOL + "' prefs --data-dir '" + dataDir + "'");
    const std::string prefix = "save\tstring\t";
    for (size_t begin = 0; begin < listing.size();) {
        size_t end = listing.find('\n', begin);
        if (end == std::string::npos) end = listing.size();
        const std::string line = listing.substr(begin, end - begin);
        if (line.rfind(prefix, 0) == 0) return nlohmann::json::parse(line.substr(prefix.size())).get<std::string>();
        begin = end + 1;
    }
    return {};
}

class SelfPlay : public GameScenes {};

TEST_F(SelfPlay, FirstFiveLevelsOfWorldOneAreFinishedAndPaidOnce) {
    ASSERT_TRUE(std::filesystem::exists(SAVE_TOOL)) << "build hexfit-save first";
    app::AutoPlay& play = app::AutoPlay::Create({{1, 1}, {1, 5}});
    play.quitWhenDone = false;
    host.StepUntil([&] { return play.Finished(); }, 60 * 60 * 5);
    ASSERT_TRUE(play.Finished());
    ASSERT_FALSE(play.Failed()) << play.Error();
    EXPECT_EQ(play.LevelsFinished(), 5);
    const auto& closed = play.DialogsClosed();
    EXPECT_EQ(std::count(closed.begin(), closed.end(), DialogType::LevelComplete), 5);
    // The daily gift, should it open on the way, pays 80 keys of its own.
    const int gifts = static_cast<int>(std::count(closed.begin(), closed.end(), DialogType::DailyGift));

    host.Rt().Prefs().Save();
    const std::string saveText = StoredSaveText(host.DataDir());
    ASSERT_FALSE(saveText.empty());
    ASSERT_TRUE(saveText.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
                std::string::npos);
    const std::string json = Output("'" + SAVE_TOOL + "' decode '" + saveText + "'");
    ASSERT_FALSE(json.empty());
    const nlohmann::json save = nlohmann::json::parse(json);

    EXPECT_EQ(save.at("unlockLevels"), nlohmann::json::array({6, 1, 1, 1}));
    EXPECT_EQ(save.at("mapsFinished"), 5);
    EXPECT_FALSE(save.contains("mapsFinishedAds"));
    // 10 experience a level from level 0: up at 10 (level 1) and at 20 more (level 2), 20 towards level 3.
    EXPECT_EQ(save.at("player").value("level", 0), 2);
    EXPECT_EQ(save.at("player").value("expa", 0), 20);
    EXPECT_EQ(save.at("chest").value("tokens", 0), 5 * 40 + gifts * 80);
    // Each completion pays for the level after it: 11 + 12 + 13 + 14 + 15.
    EXPECT_EQ(save.at("scores").value("score", 0), 65);
}

}  // namespace

namespace {

// World 1 by key presses alone: Tab to every button and Enter, a number key for each piece, the arrows and Enter.
TEST_F(SelfPlay, KeysAloneWinEveryLevelOfWorldOne) {
    const long pressesBefore = host.Rt().GetInput().Presses();
    app::AutoPlay& play = app::AutoPlay::Create({{1, 1}, {1, GameShape::MAX_LEVEL}}, "", true);
    play.quitWhenDone = false;
    host.StepUntil([&] { return play.Finished(); }, 60 * 60 * 60);
    ASSERT_TRUE(play.Finished());
    ASSERT_FALSE(play.Failed()) << play.Error();
    EXPECT_EQ(play.LevelsFinished(), GameShape::MAX_LEVEL);
    const auto& closed = play.DialogsClosed();
    EXPECT_EQ(std::count(closed.begin(), closed.end(), DialogType::LevelComplete), GameShape::MAX_LEVEL);
    EXPECT_EQ(Game().GetUnlockedLevelNumber(1), GameShape::MAX_LEVEL + 1);
    EXPECT_EQ(host.Rt().GetInput().Presses(), pressesBefore) << "not one pointer press";
}

}  // namespace
