// The application object: its start-up order, one object per process whatever the scenes hold,
// saves gated until start-up has finished, and the purchase steps.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/application/DevelopmentOnly.h"
#include "game/application/Game.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/core/DestroyTime.h"
#include "services/core/IGameLogger.h"
#include "services/core/IUnlockedLevels.h"
#include "services/core/Initializer.h"
#include "services/core/MainThreadExecutor.h"
#include "services/localization/AssetLocalization.h"
#include "services/network/NetworkManager.h"
#include "services/remote/RemoteConfiguration.h"
#include "services/time/SystemTimeEntity.h"
#include "services/time/TimeManager.h"

using namespace services;

namespace {

// The one ordered record of a test run: the recording classes and the log sink append to it, and
// the tests compare it whole or count entries in it. It is shared by the whole process, so SetUp
// empties it before each fixture test.
std::vector<std::string> g_calls;
void Record(std::string call) { g_calls.push_back(std::move(call)); }

void RecordLog(engine::LogLevel, std::string_view line, void*) {
    // rfind with position 0 can match only at the start, so this is a starts-with check. Lines
    // under other tags are dropped, which keeps unrelated logging out of the exact list that the
    // start-up test compares.
    if (line.rfind("[RecordingGame]", 0) == 0 || line.rfind("[GameSavingLogic]", 0) == 0)
        Record("log " + std::string(line));
}

class RecordingTimeManager : public TimeManager {
public:
    void Init(IGameLogger* logger) override {
        // A null logger gets a different text, so it would show up as a mismatch in the expected
        // call list.
        Record(logger ? "TimeManager.Init" : "TimeManager.Init without logger");
        TimeManager::Init(logger);
    }
};

class RecordingRemoteConfiguration : public RemoteConfiguration {
public:
    void Init(IGameLogger* logger, std::unique_ptr<ITextDownloader> downloader, INetworkChecker* checker) override {
        // The downloader has to be tested here, before it is moved into the base call, because a
        // moved-from unique_ptr is null.
        Record(std::string("RemoteConfiguration.Init") + (downloader ? " with downloader" : "") +
               (checker ? " with checker" : ""));
        RemoteConfiguration::Init(logger, std::move(downloader), checker);
    }
    void PostStartGame() override {
        Record("RemoteConfiguration.PostStartGame");
        RemoteConfiguration::PostStartGame();
    }
};

class RecordingAudioManager : public AudioManager {
public:
    void Init(IGameLogger* logger) override {
        Record("AudioManager.Init");
        AudioManager::Init(logger);
    }
};

class RecordingAnalyticsManager : public AnalyticsManager {
public:
    void Init(IGameLogger* logger) override {
        Record("AnalyticsManager.Init");
        AnalyticsManager::Init(logger);
    }
};

class RecordingDownloader final : public ITextDownloader {
public:
    // The callback is dropped, so a request is recorded but never answered and no test waits for a
    // network.
    void DownloadText(const std::string& url, Callback) override { Record("DownloadText " + url); }
};

class RecordingFactory final : public BaseTextDownloaderFactory {
public:
    std::unique_ptr<ITextDownloader> CreateTextDownloader(IGameLogger* logger) override {
        Record(logger ? "CreateTextDownloader" : "CreateTextDownloader without logger");
        return std::make_unique<RecordingDownloader>();
    }
};

class OnlineNetworkManager : public NetworkManager {
public:
    // A fixed answer keeps the tests independent of the connection of the machine they run on.
    bool IsInternetAvailable() override { return true; }
};

// Remembers what reaches it, and whether the game had been saved by then.
class RecordingService : public BaseAnalyticsService {
public:
    std::string ServiceName() const override { return "Recording"; }
    bool IsAvailable() const override { return true; }
    void LogEvent(const std::string& c, const std::string& a, const std::string& v) override {
        Note("LogEvent " + c + "." + a + "." + v);
    }
    void StartPurchase(const std::string& id) override { Note("StartPurchase " + id); }
    void FinishPurchase(const std::string& id) override { Note("FinishPurchase " + id); }
    void ShowBuyItemWindow(const std::string& key) override { Note("ShowBuyItemWindow " + key); }
    void BuyItem(const std::string& key, int) override { Note("BuyItem " + key); }
    void ShowAd(const std::string& place) override { Note("ShowAd " + place); }

private:
    // Reads the stored "save" text at the moment of the call, so the suffix shows whether saving
    // came before or after this report.
    void Note(const std::string& call) {
        const bool saved = !engine::Runtime::Instance()->Prefs().GetString("save").empty();
        Record(call + (saved ? " (saved)" : " (not saved)"));
    }
};

// Implementing IUnlockedLevels on the game itself lets the development aid's unlock request land
// in the same call record.
class RecordingGame : public Game, public IUnlockedLevels {
public:
    void SetUnlockedLevelNumber(int world, int level) override {
        Record("SetUnlockedLevelNumber " + std::to_string(world) + " " + std::to_string(level));
    }
    void LoadFromDictionary(const SaveDictionary* data) override {
        Record("LoadFromDictionary");
        Game::LoadFromDictionary(data);
    }

protected:
    // The two entries bracket the base call, so whatever is recorded between them was started from
    // inside Game::Init.
    void Init() override {
        Record("Game.Init");
        Game::Init();
        Record("Game.Init finished");
    }
    void PostInit() override { Record("Game.PostInit"); }
    void PostStartGame() override {
        // The flag is read before the base call. The start-up test expects the plain text, which
        // means the game must not count as initialised until its post-start step has been entered.
        Record(IsInitialized() ? "Game.PostStartGame after initialisation" : "Game.PostStartGame");
        Game::PostStartGame();
    }
};

// The application template of these tests: recording managers around the real ones.
engine::GameObject& TestTemplate(engine::GameObject* parent) {
    auto& root = engine::GameObject::Create("Application", parent);
    auto& game = root.AddComponent<RecordingGame>();
    Game::Managers managers;
    managers.mainThreadExecutor = &root.AddComponent<MainThreadExecutor>();
    auto& network = root.AddComponent<OnlineNetworkManager>();
    // The factory has to be in place while the object is built, because it is asked for a
    // downloader during Game.Init.
    network.SetTextDownloaderFactory(std::make_shared<RecordingFactory>());
    managers.networkManager = &network;
    auto& time = root.AddComponent<RecordingTimeManager>();
    time.SetEntities({&engine::GameObject::Create("SystemTime", &root).AddComponent<SystemTimeEntity>()});
    managers.timeManager = &time;
    managers.remoteConfiguration = &root.AddComponent<RecordingRemoteConfiguration>();
    managers.audioManager = &root.AddComponent<RecordingAudioManager>();
    auto& analytics = root.AddComponent<RecordingAnalyticsManager>();
    analytics.SetServices({&engine::GameObject::Create("Recording", &root).AddComponent<RecordingService>()});
    managers.analyticsManager = &analytics;
    managers.localization = &root.AddComponent<AssetLocalization>();
    // Handed over once every pointer is filled in. Nothing is started here: the managers' Init
    // calls come from Game.Init on the first frame.
    game.SetManagers(managers);
    return root;
}

void PlaceTestInitializer() {
    // The initializer receives a way to build the application object, not a finished one, so a
    // scene can place it without creating a second application when one is already running.
    engine::GameObject::Create("Initializer").AddComponent<Initializer>([](engine::GameObject* parent) {
        TestTemplate(parent);
    });
}

// Looks at root objects only, so an application object placed under a parent would not be counted.
// Objects already marked destroyed are skipped, since they can still be in the list.
int CountApplicationObjects(engine::Runtime& runtime) {
    int count = 0;
    for (const auto& root : runtime.Roots())
        if (!root->IsDestroyed() && root->GetComponent<Game>()) ++count;
    return count;
}

// Compares whole entries, so counting "Game.Init" does not also count "Game.Init finished".
int CountCalls(const std::string& call) { return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), call)); }

class GameStartup : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a host
        // that did not come up.
        ASSERT_TRUE(_host.Ok());
        // Each test has its own host but shares the process, so the initializer's static state
        // must not carry over from the previous test.
        Initializer::ResetForNewRuntime();
        g_calls.clear();
        engine::Log::SetSink(&RecordLog, nullptr);
        _host.Rt().RegisterScene(0, "First", [] {
            PlaceTestInitializer();
            engine::GameObject::Create("FirstContent");
        });
        _host.Rt().RegisterScene(1, "Second", [] {
            PlaceTestInitializer();
            TestTemplate(nullptr);  // a scene that carries an application object of its own
            engine::GameObject::Create("SecondContent");
        });
    }
    // The sink is global and would go on recording for later tests that do not use this fixture.
    void TearDown() override { engine::Log::SetSink(nullptr, nullptr); }

    engine::Preferences& Prefs() { return _host.Rt().Prefs(); }
    // The cast gives null when there is no game or it is of another class, so call this only after
    // a scene with the test initializer has been loaded.
    RecordingGame& TheGame() { return *dynamic_cast<RecordingGame*>(Game::Instance()); }

    engine::HeadlessHost _host;
};

TEST_F(GameStartup, ServicesStartInTheFixedOrder) {
    Prefs().SetString("lang", "de");
    _host.Rt().LoadSceneNow(0);
    EXPECT_TRUE(g_calls.empty());  // nothing starts before the first frame
    _host.Step();

    const std::vector<std::string> expected = {
        "Game.Init",
        "CreateTextDownloader",
        "TimeManager.Init",
        "RemoteConfiguration.Init with downloader with checker",
        "AudioManager.Init",
        "AnalyticsManager.Init",
        "Game.Init finished",
        "Game.PostInit",
        "log [RecordingGame]. Start Loading Game",
        "log [GameSavingLogic]. Json: ",
        "log [GameSavingLogic]. Save data is empty",
        "Game.PostStartGame",
        "RemoteConfiguration.PostStartGame",
        // No configuration address is built in: nothing is downloaded unless a setting gives one.
    };
    EXPECT_EQ(g_calls, expected);
    EXPECT_TRUE(TheGame().IsInitialized());
    EXPECT_TRUE(TheGame().IsLoadSuccess());
    EXPECT_EQ(TheGame().Tag(), "RecordingGame");
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_TRUE(AudioManager::Instance()->IsPostStartGameFinished());
    // The last post-start step applied the stored language.
    ASSERT_NE(Localization::Instance(), nullptr);
    EXPECT_EQ(Localization::Instance()->CurrentLanguageCode(), "de");
}

TEST_F(GameStartup, OneApplicationObjectWhateverTheScenesHold) {
    _host.Rt().LoadSceneNow(0);
    _host.Step(2);
    // Kept to compare addresses later: the same object must survive both scene changes, not be
    // replaced by an equal one.
    Game* first = Game::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().IsPersistent());
    EXPECT_EQ(_host.Find("Initializer"), nullptr);

    _host.Rt().LoadScene(1);
    _host.Step(3);
    EXPECT_NE(_host.Find("SecondContent"), nullptr);
    EXPECT_EQ(Game::Instance(), first);
    EXPECT_EQ(CountApplicationObjects(_host.Rt()), 1);
    // The object count alone would miss a duplicate that started its services and was then
    // destroyed; a single Init entry rules that out.
    EXPECT_EQ(CountCalls("Game.Init"), 1);
    EXPECT_EQ(_host.Find("Initializer"), nullptr);

    _host.Rt().LoadScene(0);
    _host.Step(2);
    EXPECT_EQ(Game::Instance(), first);
    EXPECT_EQ(CountApplicationObjects(_host.Rt()), 1);
}

TEST_F(GameStartup, PauseAndQuitBeforeStartUpSaveNothing) {
    _host.Rt().LoadSceneNow(0);
    // Loading the scene already builds the game, but no frame has run, so the pause and quit below
    // reach an object that is not yet initialised.
    ASSERT_NE(Game::Instance(), nullptr);
    _host.Rt().SetApplicationPaused(true);
    Game::Instance()->OnApplicationQuit();
    _host.Rt().SetApplicationPaused(false);
    EXPECT_FALSE(Prefs().HasKey("save"));

    _host.Step();
    ASSERT_TRUE(TheGame().IsInitialized());
    EXPECT_FALSE(Prefs().HasKey("save"));  // the framework's post-start saves nothing itself
    g_calls.clear();
    TheGame().OnApplicationPause(true);
    // The repeated pause is deliberate: each call must write a save, even though nothing has
    // changed since the one before.
    TheGame().OnApplicationPause(true);
    EXPECT_EQ(CountCalls("log [GameSavingLogic]. Finish SaveGame to string"), 2);
    EXPECT_FALSE(Prefs().GetString("save").empty());
}

TEST_F(GameStartup, FailedLoadDisablesEverySaveOfTheRun) {
    // Unreadable text has to be stored before the first frame, when the game loads its save.
    Prefs().SetString("save", "%%% not a saved game %%%");
    _host.Rt().LoadSceneNow(0);
    _host.Step();
    EXPECT_FALSE(TheGame().IsLoadSuccess());
    EXPECT_EQ(
        CountCalls("log [RecordingGame]. Loading is failed. Saving will be skipped. All next progress will be lost."),
        1);
    // A failed load still lets start-up finish; only saving is switched off.
    EXPECT_TRUE(TheGame().IsInitialized());

    TheGame().OnApplicationPause(true);
    TheGame().OnApplicationQuit();
    EXPECT_EQ(TheGame().SaveGameFull(), "");
    // The stored text must stay exactly as it was, so the failed run does not overwrite it.
    EXPECT_EQ(Prefs().GetString("save"), "%%% not a saved game %%%");
    // Pause, quit and SaveGameFull each log one skip, which gives the minimum of three.
    EXPECT_GE(CountCalls("log [RecordingGame]. Skip saving because loading is failed."), 3);
}

TEST_F(GameStartup, SavedGameRoundTripsThroughTheBillingEntry) {
    _host.Rt().LoadSceneNow(0);
    _host.Step();
    EXPECT_EQ(TheGame().SaveToDictionary().dump(), R"({"Billing":{}})");
    const std::string saved = TheGame().SaveGameToPreferences();
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(Prefs().GetString("save"), saved);
    EXPECT_EQ(CountCalls("LoadFromDictionary"), 0);  // a fresh game loads nothing
}

TEST_F(GameStartup, PurchaseSuccessSavesBeforeItReports) {
    _host.Rt().LoadSceneNow(0);
    _host.Step();
    g_calls.clear();
    TheGame().OnPurchaseSucceed("hints_1", 3);
    // Skips the log lines written by the save and copies everything from the first other entry on.
    // The match is case-sensitive, so "LogEvent" does not count as a log line, while a log line
    // between the two reports would stay in and fail the comparison.
    const std::vector<std::string> reports(
        std::find_if(g_calls.begin(), g_calls.end(), [](auto& c) { return c.rfind("log", 0) != 0; }), g_calls.end());
    EXPECT_EQ(reports, (std::vector<std::string>{"FinishPurchase hints_1 (saved)",
                                                 "LogEvent Billing.TotalPurchasesCount.3 (saved)"}));
}

TEST_F(GameStartup, DevelopmentAidUnlocksAndClearsPreferences) {
    _host.Rt().LoadSceneNow(0);
    _host.Step();
    Prefs().SetString("lang", "de");
    Prefs().Save();
    // The fields are set after the component is added; this works because the aid acts on the next
    // frame, not on creation.
    auto& aid = engine::GameObject::Create("Dev").AddComponent<DevelopmentOnly>();
    aid.setUnlockLevel = true;
    aid.unlockWorld = 2;
    aid.unlockLevel = 15;
    aid.clearAllPrefs = true;
    _host.Step();
    EXPECT_EQ(CountCalls("SetUnlockedLevelNumber 2 15"), 1);
    EXPECT_TRUE(Prefs().Keys().empty());
    // The clearing must also be written out, not just made in memory.
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
}

TEST(DestroyTime, ObjectGoesAfterItsTime) {
    engine::Log::SetQuiet(true);
    engine::HeadlessHost host;
    {
        engine::Runtime::BuildBatch batch;
        engine::GameObject::Create("Sparks").AddComponent<DestroyTime>(0.5f);
    }
    // 0.4 s is short of the 0.5 s lifetime, so the object is still there; the next 0.2 s brings
    // the total to 0.6 s and it is gone.
    host.StepSeconds(0.4);
    EXPECT_NE(host.Find("Sparks"), nullptr);
    host.StepSeconds(0.2);
    EXPECT_EQ(host.Find("Sparks"), nullptr);
}

}  // namespace
