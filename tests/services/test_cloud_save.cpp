/*
 * Tests cloud saving at three levels: the rule that picks between a cloud copy and local progress,
 * the text form of the payload, and whole flows through the social manager. The first two levels
 * call CloudManager or CloudSaveData directly. The flows put scripted login, cloud and leaderboard
 * services into the social manager, so that a test can set what the cloud holds and inspect what
 * was sent. Results are read from the fake game's list of loaded texts, the records kept by the
 * scripted services and the captured log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "rules/save/Base64.h"
#include "services/PlatformTestSupport.h"
#include "services/saving/CloudGameProgress.h"
#include "services/saving/CloudManager.h"
#include "services/saving/CloudSaveData.h"
#include "services/social/DummySocialServices.h"
#include "services/social/NativeSocialManager.h"

using namespace services;

namespace {

using platform_test::LogWatch;

// Serves local progress from plain fields, so a test can change it between calls, and records each
// text handed over for loading instead of applying it. An empty loadedFromCloud therefore means
// that no cloud copy was adopted.
class FakeGame final : public ICloudGameProgress {
public:
    int32_t score = 0;
    int32_t maps = 0;
    double playTime = 0;
    std::vector<std::string> loadedFromCloud;

    int32_t CurrentScore() override { return score; }
    int32_t FinishedLevelsCount() override { return maps; }
    double TotalPlayTimeSeconds() override { return playTime; }
    void LoadFromCloud(const std::string& text) override { loadedFromCloud.push_back(text); }
};

// The numbers go in as score, levels, time, whereas the SaveToCloud calls further down pass time,
// score, levels. Swapping them still compiles, since numeric types convert silently.
CloudSaveData Payload(int32_t score, int32_t maps, double time, std::string saveString = "c2F2ZQ==") {
    CloudSaveData data;
    data.SaveString = std::move(saveString);
    data.Score = score;
    data.MapsFinishedCount = maps;
    data.Time = time;
    return data;
}

// --- the conflict rule ---

struct ConflictCase {
    const char* name;
    int32_t cloudScore, cloudMaps;
    double cloudTime;
    int32_t localScore, localMaps;
    double localTime;
    // Zero makes the rule ask the game for its finished levels; a value such as 5 is used in place
    // of the game's count.
    int32_t mapsArgument;
    bool cloudWins;
};

class CloudConflictRule : public ::testing::TestWithParam<ConflictCase> {};

TEST_P(CloudConflictRule, DecidesWhichCopyWins) {
    const ConflictCase& c = GetParam();
    engine::HeadlessHost host;
    LogWatch log;
    FakeGame game;
    game.score = c.localScore;
    game.maps = c.localMaps;
    game.playTime = c.localTime;
    auto& cloud = engine::GameObject::Create("Cloud").AddComponent<CloudManager>();
    cloud.Init(&game);
    EXPECT_EQ(cloud.IsCloudProgressHigherThenLocal(Payload(c.cloudScore, c.cloudMaps, c.cloudTime), c.mapsArgument),
              c.cloudWins);
}

// A higher score or a higher level count is enough by itself: 120 against 100 wins despite 1 level
// against 50, and 13 levels against 12 win despite 50 points against 100. With equal scores, a
// cloud copy behind on levels can still win on play time, but only by more than 60 seconds: 4000 -
// 3900 = 100 wins, while 4000 - 3950 = 50 and 4060 - 4000 = 60 do not. In the last two cases 10
// cloud levels beat the argument 5 but lose to the game's own 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudConflictRule,
    ::testing::Values(ConflictCase{"HigherCloudScoreWinsWithFewerLevels", 120, 1, 0, 100, 50, 9000, 0, true},
                      ConflictCase{"MoreCloudLevelsWinWithLowerScore", 50, 13, 0, 100, 12, 9000, 0, true},
                      ConflictCase{"EqualScoresMoreThanAMinuteMorePlay", 100, 10, 4000, 100, 12, 3900, 0, true},
                      ConflictCase{"EqualScoresLessThanAMinuteMorePlay", 100, 10, 4000, 100, 12, 3950, 0, false},
                      ConflictCase{"ExactlyAMinuteMoreIsNotEnough", 100, 12, 4060, 100, 12, 4000, 0, false},
                      ConflictCase{"EmptyCloudCopyNeverWins", 0, 0, 0, 0, 0, 0, 0, false},
                      ConflictCase{"LevelsArgumentReplacesTheGameCount", 100, 10, 0, 100, 20, 0, 5, true},
                      ConflictCase{"ZeroLevelsArgumentAsksTheGame", 100, 10, 0, 100, 20, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal scores and fewer cloud levels take the rule through all three comparisons, so each one
// writes its line; 4000 - 3900 gives the logged delta of 100. The line for a win on levels must
// stay out, since 10 is not above 12.
TEST(CloudConflictRuleLog, WritesEachComparison) {
    engine::HeadlessHost host;
    LogWatch log;
    FakeGame game;
    game.score = 100;
    game.maps = 12;
    game.playTime = 3900;
    auto& cloud = engine::GameObject::Create("Cloud").AddComponent<CloudManager>();
    cloud.Init(&game);
    EXPECT_TRUE(cloud.IsCloudProgressHigherThenLocal(Payload(100, 10, 4000), 0));
    EXPECT_TRUE(log.HasInfo("CloudCheck. cloudScore '100'. localScore '100'"));
    EXPECT_TRUE(log.HasInfo("CloudCheck. cloudMapsFinishedCount '10'. localMapsFinishedCount '12'"));
    EXPECT_TRUE(log.HasInfo("CloudCheck. cloudDeltaTime '100'"));
    EXPECT_FALSE(log.Has("CloudCheck. cloudData.MapsFinishedCount > mapsFinishedCount"));
}

// --- the payload ---

std::string DecodedJson(const std::string& payload) { return Base64::Decode(payload).value_or("<not base64>"); }

// The payload is a JSON object wrapped in Base64. Its members have a fixed order, the time is
// written as text while the two counts are numbers, and a member at its default is dropped.
TEST(CloudSavePayload, WritesMembersInOrderAndLeavesOutDefaults) {
    LogWatch log;
    CloudSaveData full = Payload(120, 10, 4000.5, "eyJoaW50cyI6NX0=");
    EXPECT_EQ(DecodedJson(full.SaveToString()),
              R"({"SaveString":"eyJoaW50cyI6NX0=","Time":"4000.5","Score":120,"MapsFinishedCount":10})");

    CloudSaveData scoreOnly;
    scoreOnly.Score = 7;
    EXPECT_EQ(DecodedJson(scoreOnly.SaveToString()), R"({"Score":7})");

    CloudSaveData empty;
    // With nothing to write the result is an empty text, not the Base64 form of an empty object.
    EXPECT_EQ(empty.SaveToString(), "");
}

// 2147483647 is the largest 32-bit score, and 123456.25 has an exact binary form, so a mismatch
// means lost digits and not rounding.
TEST(CloudSavePayload, RoundTripsEveryField) {
    LogWatch log;
    CloudSaveData original = Payload(2147483647, 240, 123456.25, "c2F2ZWQgZ2FtZQ==");
    CloudSaveData loaded;
    loaded.LoadFromString(original.SaveToString());
    EXPECT_EQ(loaded.SaveString, original.SaveString);
    EXPECT_DOUBLE_EQ(loaded.Time, original.Time);
    EXPECT_EQ(loaded.Score, original.Score);
    EXPECT_EQ(loaded.MapsFinishedCount, original.MapsFinishedCount);
}

struct UnreadableCase {
    const char* name;
    // Held by value, since some cases build it with Base64::Encode when the suite is registered
    // and the test body reads it much later.
    std::string payload;
    const char* logLine;
    // Picks the log level to search: text that cannot be decoded is an error, while empty text or
    // data without a usable object gives an info line.
    bool isError;
};

class CloudSaveUnreadablePayload : public ::testing::TestWithParam<UnreadableCase> {};

// Starts from fields that are not at their defaults, so a load that cleared them, or overwrote
// just some of them before giving up, would be noticed.
TEST_P(CloudSaveUnreadablePayload, KeepsTheFieldsAndLogs) {
    const UnreadableCase& c = GetParam();
    LogWatch log;
    CloudSaveData data = Payload(5, 6, 7, "kept");
    data.LoadFromString(c.payload);
    EXPECT_EQ(data.Score, 5);
    EXPECT_EQ(data.MapsFinishedCount, 6);
    EXPECT_DOUBLE_EQ(data.Time, 7);
    EXPECT_EQ(data.SaveString, "kept");
    EXPECT_TRUE(c.isError ? log.HasError(c.logLine) : log.HasInfo(c.logLine)) << c.logLine;
}

// The last three payloads decode as Base64 and still count as null data: text that is not JSON,
// JSON that is not an object, and an object without members.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudSaveUnreadablePayload,
    ::testing::Values(UnreadableCase{"Empty", "", "CloudSaveData. stringData is empty", false},
                      UnreadableCase{"NotBase64", "not base64!", "Load exception: ", true},
                      UnreadableCase{"NotJson", Base64::Encode(std::string_view("hello")), "data is null", false},
                      UnreadableCase{"JsonArray", Base64::Encode(std::string_view("[1,2]")), "data is null", false},
                      UnreadableCase{"EmptyObject", Base64::Encode(std::string_view("{}")), "data is null", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed load leaves a fresh CloudSaveData at its defaults. The fake game is at zero too, so
// nothing in the cloud copy is higher and the local progress stays.
TEST(CloudSavePayload, UnreadableCopyCountsAsEmptyAndNeverWins) {
    engine::HeadlessHost host;
    LogWatch log;
    FakeGame game;
    auto& cloud = engine::GameObject::Create("Cloud").AddComponent<CloudManager>();
    cloud.Init(&game);
    CloudSaveData unreadable;
    unreadable.LoadFromString("####");
    EXPECT_FALSE(cloud.IsCloudProgressHigherThenLocal(unreadable, 0));
}

// --- the flows through the social manager ---

// Signs in on request and keeps one cloud text; it reports its data ready when asked.
class ScriptedLogin final : public social::ILoginService {
public:
    bool signedIn = false;
    void Initialize(bool) override {}
    void SignIn() override {
        // Set before the event goes out, so a listener that calls IsSignedIn while handling it
        // already sees true.
        signedIn = true;
        SingedInEvent.Invoke(true);
    }
    void SignOut() override { signedIn = false; }
    bool IsSignedIn() override { return signedIn; }
};

class ScriptedCloud final : public social::ICloudService {
public:
    std::string stored;
    std::vector<std::string> uploads;
    int reads = 0;
    // When false, LoadFromCloud counts the read but never calls back, which imitates a read that
    // gets no answer.
    bool answerReads = true;
    void Initialize(PlayTimeAction action) override { GetPlayTimeAction = std::move(action); }
    // Raises the event inside the request, so the sign-in flow is complete when PostStartGame
    // returns and the tests can check results without stepping the host.
    void RequestCloudData() override { CloudDataLoadedEvent.Invoke(); }
    // Also replaces the stored copy, so a later read in the same test sees the latest upload.
    void SaveToCloud(const std::string& text) override {
        uploads.push_back(text);
        stored = text;
    }
    void LoadFromCloud(TextCallback callback) override {
        ++reads;
        if (answerReads) callback(stored);
    }
    void DeleteCloudData() override {}
};

// The scores and boards it was given, in order.
class ScriptedLeaderboards final : public social::ILeaderboardService {
public:
    std::vector<std::pair<std::string, int64_t>> scores;
    // Board ids in call order; "<all>" marks the call without an id, so the two overloads can be
    // told apart.
    std::vector<std::string> shown;
    void SetLeaderboardScore(const std::string& id, int64_t score) override { scores.emplace_back(id, score); }
    void ShowLeaderboard(const std::string& id) override { shown.push_back(id); }
    void ShowLeaderboard() override { shown.push_back("<all>"); }
};

class CloudFlow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& object = engine::GameObject::Create("Social");
        social = &object.AddComponent<NativeSocialManager>();
        cloudManager = &engine::GameObject::Create("Cloud").AddComponent<CloudManager>();
        host.Step();
        // Dummy services fill the slots that no test here looks at; the scripted ones then take
        // over three of them.
        social::SocialServices services = social::CreateDummySocialServices();
        auto loginService = std::make_unique<ScriptedLogin>();
        auto cloudService = std::make_unique<ScriptedCloud>();
        auto leaderboardService = std::make_unique<ScriptedLeaderboards>();
        // The raw pointers are taken before the moves below, which leave the unique pointers null.
        login = loginService.get();
        cloud = cloudService.get();
        leaderboards = leaderboardService.get();
        services.login = std::move(loginService);
        services.cloud = std::move(cloudService);
        services.leaderboards = std::move(leaderboardService);
        // The services and the game are in place before social->Init runs. PostStartGame is left
        // to the tests, so that each can fill the cloud and the game before sign-in begins.
        social->UseServices(std::move(services));
        cloudManager->Init(&game);
        social->Init([] { return int64_t{1700000000}; }, true);
    }

    engine::HeadlessHost host;
    LogWatch log;
    FakeGame game;
    // None of these pointers own anything: the components belong to their game objects, and the
    // scripted services were moved into the social manager.
    NativeSocialManager* social = nullptr;
    CloudManager* cloudManager = nullptr;
    ScriptedLogin* login = nullptr;
    ScriptedCloud* cloud = nullptr;
    ScriptedLeaderboards* leaderboards = nullptr;
};

// SetUp stops short of signing in. Not even a read happens, so the sign-in check comes before the
// comparison with the cloud copy.
TEST_F(CloudFlow, NothingTravelsBeforeSignIn) {
    cloudManager->SaveToCloud("bG9jYWw=", 100, 10, 2);
    EXPECT_EQ(cloud->reads, 0);
    EXPECT_TRUE(cloud->uploads.empty());
}

// SaveToCloud needs both a signed-in player and loaded cloud data; this case meets only the first
// condition.
TEST_F(CloudFlow, SignedInButDataNotReadyReadsNothing) {
    login->signedIn = true;  // signed in without the event: the cloud data was never requested
    cloudManager->SaveToCloud("bG9jYWw=", 100, 10, 2);
    EXPECT_FALSE(social->IsCloudDataLoaded());
    EXPECT_EQ(cloud->reads, 0);
    EXPECT_TRUE(cloud->uploads.empty());
}

// The cloud must be filled before PostStartGame, because sign-in, the data event and the
// comparison all run inside that call. 500 points against 100 put the cloud ahead, and the game
// receives the inner SaveString, not the whole payload.
TEST_F(CloudFlow, CloudCopyAheadAtSignInIsAdopted) {
    cloud->stored = Payload(500, 30, 9000, "Y2xvdWQ=").SaveToString();
    game.score = 100;
    social->PostStartGame();
    EXPECT_TRUE(social->IsCloudDataLoaded());
    EXPECT_EQ(game.loadedFromCloud, std::vector<std::string>{"Y2xvdWQ="});
}

TEST_F(CloudFlow, FirstEverCloudFileIsNotAdoptedAndTheNextSaveUploads) {
    game.score = 40;
    game.maps = 3;
    game.playTime = 200;
    social->PostStartGame();
    EXPECT_EQ(cloud->reads, 1);
    EXPECT_TRUE(game.loadedFromCloud.empty());

    // The cloud is still empty, so local progress is ahead and the save ends in one upload. The
    // arguments are time 200, score 40 and levels 3.
    cloudManager->SaveToCloud("bG9jYWw=", 200, 40, 3);
    ASSERT_EQ(cloud->uploads.size(), 1u);
    CloudSaveData uploaded;
    uploaded.LoadFromString(cloud->uploads[0]);
    EXPECT_EQ(uploaded.SaveString, "bG9jYWw=");
    EXPECT_EQ(uploaded.Score, 40);
    EXPECT_EQ(uploaded.MapsFinishedCount, 3);
    EXPECT_DOUBLE_EQ(uploaded.Time, 200);
}

// The cloud is filled after sign-in, as if another device had saved meanwhile, so sign-in itself
// adopts nothing. The save then finds equal scores of 10 but 50 cloud levels against the 20 passed
// in, loads the cloud text and drops the upload.
TEST_F(CloudFlow, SaveFindingTheCloudAheadAdoptsItInsteadOfUploading) {
    social->PostStartGame();
    cloud->stored = Payload(10, 50, 0, "bmV3ZXI=").SaveToString();
    game.score = 10;
    cloudManager->SaveToCloud("bG9jYWw=", 100, 10, 20);
    EXPECT_TRUE(cloud->uploads.empty());
    EXPECT_EQ(game.loadedFromCloud, std::vector<std::string>{"bmV3ZXI="});
}

// Answers stop only after sign-in, so the save gets as far as reading. Without an answer there is
// nothing to compare, and an upload could overwrite a better cloud copy.
TEST_F(CloudFlow, FailedCloudReadNeitherLoadsNorUploads) {
    social->PostStartGame();
    cloud->answerReads = false;
    cloudManager->SaveToCloud("bG9jYWw=", 100, 10, 20);
    EXPECT_TRUE(cloud->uploads.empty());
    EXPECT_TRUE(game.loadedFromCloud.empty());
}

// The refused score is not kept for later: once a real id is set, the list holds a single entry,
// from the second call.
TEST_F(CloudFlow, EmptyLeaderboardIdLogsAndReportsNothing) {
    cloudManager->SetLeaderBoardId("");
    cloudManager->SetLeaderboardScore(120);
    EXPECT_TRUE(log.HasError("Wrong LEADER_BOARD_ID: "));
    EXPECT_TRUE(leaderboards->scores.empty());

    cloudManager->SetLeaderBoardId("board");
    cloudManager->SetLeaderboardScore(120);
    EXPECT_EQ(leaderboards->scores, (std::vector<std::pair<std::string, int64_t>>{{"board", 120}}));
}

// Signing in and showing are separate presses, even though the scripted login succeeds at once.
// The second call uses the id set earlier, not the "<all>" form.
TEST_F(CloudFlow, ShowLeaderboardSignsInFirst) {
    cloudManager->SetLeaderBoardId("board");
    cloudManager->ShowLeaderboard();
    EXPECT_TRUE(login->signedIn);
    EXPECT_TRUE(leaderboards->shown.empty()) << "the first press signs in";
    cloudManager->ShowLeaderboard();
    EXPECT_EQ(leaderboards->shown, std::vector<std::string>{"board"});
}

}  // namespace
