// The save tool's resave runs the game's own start-up on the text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Resave.h"
#include "rules/save/DictionaryJson.h"
#include "services/ProgressionTestSupport.h"
#include "services/saving/GameSavingLogic.h"

using namespace services;

namespace {
class SilentLogger : public IGameLogger {
public:
    std::vector<std::string> errors;
    void Log(std::string_view) override {}
    void LogError(std::string_view message) override { errors.emplace_back(message); }
    void LogError(const void*, std::string_view message) override { LogError(message); }
};

std::string Encode(const char* json) {
    GameSavingLogic logic(nullptr, nullptr);
    return logic.SaveGameToString([&] { return *DictionaryJson::Read(json); });
}

std::string Decode(const std::string& text) {
    GameSavingLogic logic(nullptr, nullptr);
    std::string json;
    logic.TryLoadGame(text, [&](const SaveDictionary& data) {
        SaveDictionary copy = data;
        // The run itself lasts a moment, which may just cross a second.
        copy.erase("time");
        copy.erase("totalTime");
        json = DictionaryJson::Write(copy);
    });
    return json;
}
}  // namespace

TEST(Resave, LoadsLikeStartUpAndWritesTheGamesOwnForm) {
    LogWatch log;
    SilentLogger logger;
    // Unknown keys go, defaults are filled in, the short unlock list grows to four worlds, and a value
    // equal to its default ("hints" 3) is left out.
    const std::string text = Encode(
        R"({"Billing":{},"hints":3,"mapsFinished":"4","unlockLevels":[5,3],"player":{"level":2,"expa":0},"name":"x",)"
        R"("lastSaveTime":"1700000000.5"})");
    const SaveTool::ResaveResult result = SaveTool::ResaveGame(text, logger);
    ASSERT_TRUE(result.Available);
    ASSERT_TRUE(result.Success) << (logger.errors.empty() ? "" : logger.errors.front());
    EXPECT_EQ(
        Decode(result.SaveText),
        R"({"Billing":{},"lastSaveTime":"1700000000.5","mapsFinished":4,"unlockLevels":[5,3,1,1],)"
        R"("player":{"level":2},"rooms":{"r0":{"level":[]},"r1":{"level":[]},"r2":{"level":[]},"r3":{"level":[]}}})");
}

TEST(Resave, ATextThatDoesNotLoadIsRefused) {
    LogWatch log;
    SilentLogger logger;
    const SaveTool::ResaveResult result = SaveTool::ResaveGame("no save here!", logger);
    EXPECT_TRUE(result.Available);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.SaveText.empty());
    ASSERT_FALSE(logger.errors.empty());
    EXPECT_EQ(logger.errors.front(), "resave: the save text could not be loaded");
}

TEST(Resave, TheWholeGameStateComesBackAsItWas) {
    LogWatch log;
    SilentLogger logger;
    // Every key the game writes, in its order, none at its default.
    const char* json =
        R"({"Billing":{},"lastSaveTime":"1700000000.25","MaxGetExpaPerMap":40,"hints":7,"dailyBonusDay":3,)"
        R"("mapsFinished":25,"mapsFinishedAds":4,"totalAds":9,"unlockLevels":[20,5,1,61],)"
        R"("player":{"level":4,"expa":12,"expaX2":1,"tokensX2":2,"scoreX2":3,"winAgain":1},)"
        R"("chest":{"tokens":130,"openedChests":2},"scores":{"score":1234,"maxScoreFromMap":1300},)"
        R"("achievs":{"Achievs":[{"value":7}]},"offers":{"Offers":[{"type":1}]},)"
        R"("rooms":{"r0":{"level":[2,2,2,1,1,1]},"r1":{"level":[]},"r2":{"level":[]},"r3":{"level":[5,5,5,5,5,5]}}})";
    const SaveTool::ResaveResult result = SaveTool::ResaveGame(Encode(json), logger);
    ASSERT_TRUE(result.Success) << (logger.errors.empty() ? "" : logger.errors.front());
    EXPECT_EQ(Decode(result.SaveText), json);
}
