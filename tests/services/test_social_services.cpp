/*
 * Tests sign-in, cloud saves and the manager that joins them, without a device or a network. On
 * Android a scripted client stands in for Play Games, on iOS change reports are passed in as text,
 * and on the desktop the manager runs with its dummy services. Cloud access has a fixed order
 * throughout: initialize, request the cloud data, wait until it is reported ready, and only then
 * load or save. Calls made too early are refused with a log line, so many checks look at the log
 * and at what did not happen.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "services/PlatformTestSupport.h"
#include "services/social/AndroidCloudService.h"
#include "services/social/AndroidLoginService.h"
#include "services/social/DummySocialServices.h"
#include "services/social/ExternalChangeReport.h"
#include "services/social/IosCloudBridge.h"
#include "services/social/IosCloudListener.h"
#include "services/social/IosCloudService.h"
#include "services/social/NativeSocialManager.h"

using namespace services;

namespace {

using platform_test::LogWatch;
using namespace social;

// A Play Games client whose answers the test scripts; callbacks are held until the test releases them.
class FakePlayGamesClient final : public IPlayGamesClient {
public:
    std::vector<bool> authenticateCalls;  // the silent flag of each attempt
    // Answered in the order of the attempts, oldest first.
    std::deque<SignInCallback> pendingSignIns;
    bool authenticated = false;

    SavedGameRequestStatus openStatus = SavedGameRequestStatus::Success;
    SavedGameRequestStatus readStatus = SavedGameRequestStatus::Success;
    // No value and an empty vector are different answers: the first means that no data came, the
    // second that the file has zero bytes.
    std::optional<std::vector<uint8_t>> fileBytes;
    int opens = 0;
    struct Commit {
        SavedGameMetadataUpdate update;
        std::string text;
    };
    std::vector<Commit> commits;

    void InitializeInstance(const PlayGamesClientConfiguration&) override {}
    void SetDebugLogEnabled(bool) override {}
    void Activate() override {}
    void Authenticate(bool silent, SignInCallback callback) override {
        authenticateCalls.push_back(silent);
        pendingSignIns.push_back(std::move(callback));
    }
    // Completes the oldest waiting attempt, which lets a test look at the state between an attempt
    // and its result.
    void Answer(bool success) {
        ASSERT_FALSE(pendingSignIns.empty());
        // The callback is taken out of the queue before it is called, because it may start another
        // attempt at once. A failed silent sign-in does just that, and its Authenticate call
        // pushes onto this same queue.
        auto callback = std::move(pendingSignIns.front());
        pendingSignIns.pop_front();
        callback(success);
    }
    void SignOut() override {}
    bool IsLocalUserAuthenticated() override { return authenticated; }
    void ShowAchievementsUI() override {}
    void ReportProgress(const std::string&, double) override {}
    void ReportScore(int64_t, const std::string&) override {}
    void ShowLeaderboardUI(const std::string&) override {}
    void ShowAllLeaderboardsUI() override {}

    // Answers before it returns, unlike Authenticate. The cloud tests can therefore check the
    // outcome right after the call, without stepping or waiting.
    void OpenWithAutomaticConflictResolution(const std::string& filename, SavedGameDataSource,
                                             SavedGameConflictStrategy, OpenCallback callback) override {
        ++opens;
        SavedGameMetadata file;
        file.filename = filename;
        callback(openStatus, file);
    }
    // Copies the bytes into a string, so tests can compare the committed data as text.
    void CommitUpdate(const SavedGameMetadata&, const SavedGameMetadataUpdate& update, std::vector<uint8_t> bytes,
                      CommitCallback callback) override {
        commits.push_back({update, std::string(bytes.begin(), bytes.end())});
        callback(SavedGameRequestStatus::Success, {});
    }
    void ReadBinaryData(const SavedGameMetadata&, ReadCallback callback) override { callback(readStatus, fileBytes); }
};

// --- Android sign-in ---

class AndroidSignIn : public ::testing::Test {
protected:
    void SetUp() override {
        // Collects every reported result, so a test can tell one report from two and not only
        // success from failure.
        login.SingedInEvent.Subscribe(this, 1, [this](bool success) { results.push_back(success); });
    }
    // Declared first, so it is already watching when the service below is constructed.
    LogWatch log;
    std::shared_ptr<FakePlayGamesClient> client = std::make_shared<FakePlayGamesClient>();
    AndroidLoginService login{client};
    std::vector<bool> results;
};

// The caller sees one result for the two attempts: the silent failure stays internal, and only the
// interactive answer is reported.
TEST_F(AndroidSignIn, SilentFailureIsFollowedByExactlyOneInteractiveAttempt) {
    login.SignIn();
    // Answers the silent attempt; its failure starts the interactive one, which the next Answer
    // completes.
    client->Answer(false);
    EXPECT_TRUE(results.empty()) << "no result while the interactive attempt runs";
    client->Answer(false);
    EXPECT_EQ(client->authenticateCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(login.IsSignInInProgress());

    // Every later attempt of the run is interactive, and only one.
    login.SignIn();
    // One answer is enough now, since this attempt was not preceded by a silent one.
    client->Answer(false);
    EXPECT_EQ(client->authenticateCalls, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

// Success on the second attempt must hide the silent failure before it, so results holds a single
// true.
TEST_F(AndroidSignIn, InteractiveSuccessReportsOnce) {
    login.SignIn();
    client->Answer(false);
    client->Answer(true);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AndroidSignIn, SilentSuccessNeedsNoSecondAttempt) {
    login.SignIn();
    client->Answer(true);
    EXPECT_EQ(client->authenticateCalls, std::vector<bool>{true});
    EXPECT_EQ(results, std::vector<bool>{true});
}

// The refusal happens before the client is reached: it sees one attempt, and the second call
// leaves only an error in the log.
TEST_F(AndroidSignIn, SecondSignInWhileOneRunsIsRefused) {
    login.SignIn();
    login.SignIn();
    EXPECT_TRUE(log.HasError("SignIn already in progress"));
    EXPECT_EQ(client->authenticateCalls.size(), 1u);
}

// --- Android saved-game file ---

class AndroidCloudFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Supplies a fixed number as played time, which the commit test finds again in the
        // metadata.
        cloud.Initialize([] { return int64_t{1700000123}; });
    }
    LogWatch log;
    std::shared_ptr<FakePlayGamesClient> client = std::make_shared<FakePlayGamesClient>();
    // The text for the date is passed in as a function, so the description of a save can be
    // compared exactly.
    AndroidCloudService cloud{client, [] { return std::string("2024-06-01 10:00:00"); }};
};

// Requesting the data only opens the gate. Before it, loads and saves end without touching the
// client; after it, the service is ready although no file has been opened.
TEST_F(AndroidCloudFile, FileOperationsWaitForTheDataRequest) {
    bool called = false;
    cloud.LoadFromCloud([&](const std::string&) { called = true; });
    cloud.SaveToCloud("abc");
    EXPECT_FALSE(called);
    EXPECT_EQ(client->opens, 0);
    EXPECT_TRUE(client->commits.empty());

    bool ready = false;
    // Subscribed before the request, because the event is raised before RequestCloudData returns.
    cloud.CloudDataLoadedEvent.Subscribe(this, 1, [&] { ready = true; });
    cloud.RequestCloudData();
    EXPECT_TRUE(ready);
    EXPECT_EQ(client->opens, 0) << "the file is opened only on the first read or write";
}

// Scripts the two client answers and the bytes, and states what the reader must receive. An empty
// logLine means that the log is not checked.
struct ReadCase {
    const char* name;
    SavedGameRequestStatus open, read;
    std::optional<std::vector<uint8_t>> bytes;
    std::optional<std::string> delivered;  // none: no callback
    const char* logLine;
};

// Joins the cloud fixture with a test parameter, so each case gets its own client and service.
class AndroidCloudRead : public AndroidCloudFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(AndroidCloudRead, DeliversOnlyWhatWasRead) {
    const ReadCase& c = GetParam();
    cloud.RequestCloudData();
    client->openStatus = c.open;
    client->readStatus = c.read;
    client->fileBytes = c.bytes;
    // Starts without a value, so a callback with an empty text can be told from no callback at
    // all.
    std::optional<std::string> delivered;
    cloud.LoadFromCloud([&](const std::string& text) { delivered = text; });
    EXPECT_EQ(delivered, c.delivered);
    if (*c.logLine) {
        EXPECT_TRUE(log.Has(c.logLine)) << c.logLine;
    }
}

const std::vector<uint8_t> ABC{'a', 'b', 'c'};

// A failed open or read gives no callback, while a file without data gives an empty text. A caller
// can thus take an empty text as "no save yet" and must not wait for an answer after a failure. In
// OpenFails the read would succeed with bytes, so only the open status can stop the delivery. The
// names become part of the test names and must be unique, with no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AndroidCloudRead,
    ::testing::Values(ReadCase{"Text", SavedGameRequestStatus::Success, SavedGameRequestStatus::Success, ABC, "abc",
                               "AndroidCloudService. ReadBinaryData. Result: Success"},
                      ReadCase{"OpenFails", SavedGameRequestStatus::TimeoutError, SavedGameRequestStatus::Success, ABC,
                               std::nullopt, ""},
                      ReadCase{"ReadFails", SavedGameRequestStatus::Success, SavedGameRequestStatus::InternalError, ABC,
                               std::nullopt, "AndroidCloudService. ReadBinaryData. Result: InternalError"},
                      ReadCase{"NoData", SavedGameRequestStatus::Success, SavedGameRequestStatus::Success, std::nullopt,
                               "", "AndroidCloudService. ReadBinaryData. is null"},
                      ReadCase{"ZeroBytes", SavedGameRequestStatus::Success, SavedGameRequestStatus::Success,
                               std::vector<uint8_t>{}, "", "AndroidCloudService. ReadBinaryData. Length is zero"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AndroidCloudFile, SaveCommitsTheTextWithPlayedTimeAndDescription) {
    cloud.RequestCloudData();
    cloud.SaveToCloud("abc");
    ASSERT_EQ(client->commits.size(), 1u);
    EXPECT_EQ(client->commits[0].text, "abc");
    EXPECT_EQ(client->commits[0].update.playedTimeSeconds, 1700000123);
    EXPECT_EQ(client->commits[0].update.description, "Saved game at 2024-06-01 10:00:00");
}

// The two stops come at different points: an empty text is refused before the file is opened, a
// failed open only before the commit. The count of opens shows which one took effect.
TEST_F(AndroidCloudFile, SaveStopsOnEmptyTextAndOnAFailedOpen) {
    cloud.RequestCloudData();
    cloud.SaveToCloud("");
    EXPECT_TRUE(log.HasError("AndroidCloudService. SaveToCloud. dataString is empty"));
    EXPECT_EQ(client->opens, 0);

    client->openStatus = SavedGameRequestStatus::AuthenticationError;
    cloud.SaveToCloud("abc");
    EXPECT_EQ(client->opens, 1);
    EXPECT_TRUE(client->commits.empty());
}

// --- iOS change reports ---

struct ChangeCase {
    const char* name;
    const char* message;
    // No value means that the message must give no report at all; the data of such a case is not
    // looked at.
    std::optional<KvStoreChangeReason> reason;
    const char* data;
};

class IosChangeReport : public ::testing::TestWithParam<ChangeCase> {};

// Feeds one message to the parser. A report is all or nothing: without a known reason and data for
// the save key there is none.
TEST_P(IosChangeReport, FindsTheDataOfTheSaveKey) {
    const ChangeCase& c = GetParam();
    const auto report = ParseExternalChange(c.message, IosCloudBridge::SAVE_KEY);
    if (!c.reason) {
        EXPECT_FALSE(report.has_value());
        return;
    }
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->reason, *c.reason);
    EXPECT_EQ(report->data, c.data);
}

// A message is a reason followed by fields, separated by '|', and each field is a key and its
// data, separated by a dot. In "ServerChange|CloudSaveKey.abc.def" the data is "abc", since it
// ends at the next dot. The first field is taken as the reason even if it looks like a save entry,
// and of two matching fields the first counts. The '=' in "b64=" must survive, because Base64 text
// can end with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, IosChangeReport,
    ::testing::Values(
        ChangeCase{"InitialSync", "InitialSyncChange|CloudSaveKey.abc", KvStoreChangeReason::InitialSyncChange, "abc"},
        ChangeCase{"NothingAfterTheDot", "InitialSyncChange|CloudSaveKey.", std::nullopt, ""},
        ChangeCase{"NoDot", "ServerChange|CloudSaveKey", std::nullopt, ""},
        ChangeCase{"DataEndsAtTheNextDot", "ServerChange|CloudSaveKey.abc.def", KvStoreChangeReason::ServerChange,
                   "abc"},
        ChangeCase{"FirstMatchingFieldAfterOthers", "AccountChange|Other.x|CloudSaveKey.b64=|CloudSaveKey.later",
                   KvStoreChangeReason::AccountChange, "b64="},
        ChangeCase{"KeyOnlyInTheReasonField", "CloudSaveKey.abc", std::nullopt, ""},
        ChangeCase{"UnknownReason", "Rename|CloudSaveKey.abc", std::nullopt, ""},
        ChangeCase{"NoSaveKeyField", "QuotaViolationChange|Other.abc", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Sends reports through the listener on the named object, the same way in as for a message from
// outside, and watches when the service becomes ready.
TEST(IosCloud, ChangeReportToTheCallbackObjectMarksTheDataLoaded) {
    // The service looks for its callback object in a running scene, so the host is created first.
    engine::HeadlessHost host;
    LogWatch log;
    IosCloudService cloud;
    int ready = 0;
    cloud.CloudDataLoadedEvent.Subscribe(&ready, 1, [&] { ++ready; });
    cloud.Initialize([] { return int64_t{0}; });
    cloud.RequestCloudData();
    EXPECT_EQ(ready, 0) << "on iOS only a change report makes the data ready";

    engine::GameObject* object = host.Find(IosCloudBridge::c_callbackObjectName);
    ASSERT_NE(object, nullptr);
    // The object must outlive a scene change, or later reports would find no receiver.
    EXPECT_TRUE(object->IsPersistent());
    auto* listener = object->GetComponent<IosCloudListener>();
    ASSERT_NE(listener, nullptr);

    // A report without data after the dot must not make the service ready.
    listener->ExternalChange("InitialSyncChange|CloudSaveKey.");
    EXPECT_EQ(ready, 0);
    listener->ExternalChange("InitialSyncChange|CloudSaveKey.abc");
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(cloud.IsCloudDataLoaded());

    std::optional<std::string> delivered;
    cloud.LoadFromCloud([&](const std::string& text) { delivered = text; });
    // The callback ran, but with an empty text: the data is read from the key-value store, which
    // is empty outside iOS, and not from the "abc" of the report.
    EXPECT_EQ(delivered, std::string());
}

// There are two gates with their own messages: first the service must be initialized, then the
// data must have been reported. The callback is not called at either.
TEST(IosCloud, ReadsBeforeReadinessAreRefused) {
    engine::HeadlessHost host;
    LogWatch log;
    IosCloudService cloud;
    bool called = false;
    cloud.LoadFromCloud([&](const std::string&) { called = true; });
    EXPECT_TRUE(log.HasError("IosCloudService is not initialized"));
    cloud.Initialize([] { return int64_t{0}; });
    cloud.LoadFromCloud([&](const std::string&) { called = true; });
    EXPECT_TRUE(log.HasError("IosCloudService. Cloud data is not loaded"));
    EXPECT_FALSE(called);
}

// The bridge can be used on any platform; elsewhere it reports failure or an empty text instead of
// crashing.
TEST(IosCloud, StoreOutsideIosAnswersFalseAndEmpty) {
    IosCloudBridge bridge({}, nullptr);
    EXPECT_FALSE(bridge.SetString("x"));
    EXPECT_EQ(bridge.GetString(), "");
    EXPECT_FALSE(bridge.DeleteCloudData());
}

// --- the manager on the desktop ---

class CloudSaveLike final : public ICloudData {
public:
    // Shows whether the game was asked for its text, and not only whether something was saved.
    bool written = false;
    std::string SaveToString() override {
        written = true;
        return "x";
    }
    void LoadFromString(const std::string&) override {}
};

// Runs the manager as a component in a headless scene. The pointer does not own it; it belongs to
// its game object, which is why the host is declared first.
class SocialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        social = &engine::GameObject::Create("Social").AddComponent<NativeSocialManager>();
        // Lets the manager start before a test calls Init or creates a second one.
        host.Step();
    }
    engine::HeadlessHost host;
    LogWatch log;
    NativeSocialManager* social = nullptr;
};

// On the desktop, sign-in ends with "not signed in", and everything that depends on a player stays
// off. Achievements and leaderboards still reach the dummy services, as they do not wait for a
// sign-in here.
TEST_F(SocialManagerTest, DesktopSignInReportsNotSignedInAndTheCloudNeverBecomesActive) {
    social->Init([] { return int64_t{0}; }, true);
    EXPECT_TRUE(log.HasInfo("DummyLoginService. Initialize. useCloudSaves: 'True'"));
    // Starts the sign-in; its result is already in the log when the call returns.
    social->PostStartGame();
    EXPECT_FALSE(social->IsSignedIn());
    EXPECT_TRUE(log.HasInfo("OnSignedIn. Result: False"));
    EXPECT_FALSE(log.HasInfo("OnSignedIn. Result: True"));
    EXPECT_FALSE(log.HasInfo("DummyCloudService. LoadCloudData")) << "no cloud request without a player";
    EXPECT_FALSE(social->IsCloudDataLoaded());

    social->Unlock("first_level");
    social->SetProgress("ten_levels", 30);
    // An empty id is accepted for showing leaderboards, but not for setting a score.
    social->ShowLeaderboard("");
    EXPECT_TRUE(log.HasInfo("DummyAchievementService. Unlock 'first_level'"));
    EXPECT_TRUE(log.HasInfo("DummyAchievementService. SetProgress 'ten_levels' to 30"));
    EXPECT_TRUE(log.HasInfo("DummyLeaderboardService. ShowLeaderboard"));

    CloudSaveLike data;
    social->SaveToCloud(data);
    EXPECT_TRUE(log.HasError("Cloud data not loaded"));
    // The manager checks readiness before it asks for the text, so a refused save does not cost
    // the work of building one.
    EXPECT_FALSE(data.written);
}

// Three calls of different kinds must each log the refusal once, and none may reach a service.
TEST_F(SocialManagerTest, EveryCallBeforeInitIsRefused) {
    social->Unlock("x");
    social->SetLeaderboardScore("board", 5);
    social->DeleteCloudData();
    EXPECT_EQ(log.Count("NativeSocial is not initialized"), 3u);
    EXPECT_FALSE(log.Has("DummyAchievementService"));
}

// The id is checked in the manager, so the service behind it does not see the call.
TEST_F(SocialManagerTest, EmptyLeaderboardIdIsRefused) {
    social->Init([] { return int64_t{0}; }, true);
    social->SetLeaderboardScore("", 5);
    EXPECT_TRUE(log.HasError("leaderboardId is empty"));
    EXPECT_FALSE(log.Has("DummyLeaderboardService. SetLeaderboardScore"));
}

// As with the security module, the first instance stays and the later one removes its whole game
// object. The steps are needed because the removal is not complete right after AddComponent.
TEST_F(SocialManagerTest, SecondManagerRemovesItself) {
    auto& second = engine::GameObject::Create("Social2").AddComponent<NativeSocialManager>();
    host.Step(2);
    EXPECT_EQ(NativeSocialManager::Instance(), social);
    EXPECT_EQ(host.Find("Social2"), nullptr);
    (void)second;
}

}  // namespace
