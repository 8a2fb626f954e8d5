// Analytics: fan-out to the active services, a failing service never stops the others, the
// Firebase mapping and its dependency gate, and the engine module's event lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EngineAnalytics.h"
#include "services/analytics/EngineAnalyticsFileModule.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/FirebaseAnalyticsDesktopSdk.h"
#include "services/core/IGameLogger.h"
#include "support/TempFolder.h"

using namespace services;

namespace {

namespace fs = std::filesystem;

// Keeps info and error lines in one list in arrival order, marking errors with an "error: "
// prefix. A test can then compare text, severity and order with one vector comparison, or search
// for an error by its full line.
class Logger final : public IGameLogger {
public:
    void Log(std::string_view m) override { lines.push_back(std::string(m)); }
    void LogError(std::string_view m) override { lines.push_back("error: " + std::string(m)); }
    // The context pointer is dropped and the call goes on to the one-argument overload, so an
    // error logged with a context looks the same in the list as one logged without.
    void LogError(const void*, std::string_view m) override { LogError(m); }
    std::vector<std::string> lines;
};

// Keeps each call; may throw from one operation.
class ScriptedService : public BaseAnalyticsService {
public:
    // throwIn is compared with the operation names passed to Call, such as "LogEvent" or "Init".
    // An empty string matches none of them, which makes a service that never throws.
    ScriptedService(std::string throwIn, bool available = true) : _throwIn(std::move(throwIn)), _available(available) {}
    std::string ServiceName() const override { return "Scripted"; }
    bool IsAvailable() const override { return _available; }
    // The base Init runs before Call, so a service scripted to fail in "Init" throws after the
    // base class has already received the logger.
    void Init(IGameLogger* logger) override {
        BaseAnalyticsService::Init(logger);
        Call("Init", "");
    }
    void LogEvent(const std::string& c, const std::string& a, const std::string& v) override {
        Call("LogEvent", c + "." + a + "." + v);
    }
    void StartPurchase(const std::string& id) override { Call("StartPurchase", id); }
    void FinishPurchase(const std::string& id) override { Call("FinishPurchase", id); }
    void ShowBuyItemWindow(const std::string& key) override { Call("ShowBuyItemWindow", key); }
    void BuyItem(const std::string& key, int amount) override { Call("BuyItem", key + "." + std::to_string(amount)); }
    void ShowAd(const std::string& place) override { Call("ShowAd", place); }
    std::vector<std::string> calls;

private:
    // The throw comes before the push_back, so calls lists completed operations and a failed one
    // leaves no trace. The separating space is added even when there is no argument, which is why
    // the tests expect "Init " with a trailing space.
    void Call(const std::string& operation, const std::string& what) {
        if (operation == _throwIn) throw std::runtime_error(operation + " broke");
        calls.push_back(operation + " " + what);
    }
    std::string _throwIn;
    bool _available;
};

// Stands in for the Firebase SDK. It holds back the answer to the dependency check until the test
// gives it, so the state before the answer can be examined for as long as needed. Events that get
// through are kept as "name parameter=value".
class FakeFirebaseSdk final : public IFirebaseAnalyticsSdk {
public:
    // Stores the continuation without running it, and a second request would replace the first. A
    // test must check that pending is set before calling it, because an empty std::function throws
    // when called.
    void CheckAndFixDependenciesAsync(Continuation continuation) override { pending = std::move(continuation); }
    std::string DefaultAppName() override { return "[DEFAULT]"; }
    void LogEvent(const std::string& name, const std::string& p, const std::string& v) override {
        events.push_back(name + " " + p + "=" + v);
    }
    Continuation pending;
    std::vector<std::string> events;
};

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    // Puts the component on a new child of _root and returns a reference to it. The name matters:
    // it is the object's name that appears in the manager's log lines, for example "Broken" in the
    // first test. The remaining arguments are forwarded, so a unique_ptr can be moved into the
    // component's constructor.
    template <typename T, typename... Args>
    T& AddService(const std::string& name, Args&&... args) {
        return engine::GameObject::Create(name, &_root).AddComponent<T>(std::forward<Args>(args)...);
    }
    // Leaves Init to the test, since some tests need to act on the manager, or check it, before it
    // is initialised. The services must already exist, because the list refers to their
    // components.
    AnalyticsManager& Manager(std::vector<engine::Ref<BaseAnalyticsService>> services, bool logging = false) {
        auto& manager = _root.AddComponent<AnalyticsManager>();
        manager.SetServices(std::move(services));
        manager.SetUseEventsLogging(logging);
        return manager;
    }
    engine::GameObject _root{"Analytics"};
    Logger _logger;
};

// The failing service is first in the list, so an exception that escaped the manager's loop would
// keep the healthy one from being called at all.
TEST_F(AnalyticsTest, AThrowingServiceDoesNotStopTheNext) {
    auto& broken = AddService<ScriptedService>("Broken", "LogEvent");
    auto& healthy = AddService<ScriptedService>("Healthy", "");
    auto& manager = Manager({&broken, &healthy});
    manager.Init(&_logger);

    // The integer overload is used here, and the services receive the value as text: 0 arrives as
    // "0", giving "Important.ChestsCount.0".
    manager.LogEvent("Important", "ChestsCount", 0);
    manager.ShowAdEvent("HintAds");
    EXPECT_EQ(healthy.calls, (std::vector<std::string>{"Init ", "LogEvent Important.ChestsCount.0", "ShowAd HintAds"}));
    // The broken service still gets ShowAd after its LogEvent failed, so one failure does not
    // remove it from the active services. Its LogEvent is absent because Call throws before
    // recording.
    EXPECT_EQ(broken.calls, (std::vector<std::string>{"Init ", "ShowAd HintAds"}));
    // The whole line is matched and counted, so this checks the wording and also that one failed
    // call is reported once.
    EXPECT_EQ(
        std::count(
            _logger.lines.begin(), _logger.lines.end(),
            "error: [AnalyticsManager]. Broken. LogEvent is not send. Error: LogEvent broke. StackTrace: unavailable"),
        1);
}

// Three services differ in a single respect each: one throws in Init, one reports itself
// unavailable, one is switched off. The first alone ends up active.
TEST_F(AnalyticsTest, ServiceWhoseInitThrowsIsStillActiveAndUnavailableOrOffOnesAreSkipped) {
    auto& failsInit = AddService<ScriptedService>("FailsInit", "Init");
    auto& unavailable = AddService<ScriptedService>("Unavailable", "", false);
    auto& off = AddService<ScriptedService>("Off", "");
    off.SetIsOn(false);
    auto& manager = Manager({&failsInit, &unavailable, &off});
    manager.Init(&_logger);

    EXPECT_EQ(manager.ActiveServices(), (std::vector<BaseAnalyticsService*>{&failsInit}));
    // Comparing the full list fixes the order, the error first and then the "is initialized" line,
    // and shows that the two skipped services leave no line of their own.
    EXPECT_EQ(_logger.lines,
              (std::vector<std::string>{
                  "error: [AnalyticsManager]. FailsInit. Init is not send. Error: Init broke. StackTrace: unavailable",
                  "[AnalyticsManager]. Analytics service 'FailsInit' is initialized",
              }));
    manager.StartPurchase("hints_2");
    // There is no "Init " entry, as that call threw before it was recorded, yet the later purchase
    // event still arrives.
    EXPECT_EQ(failsInit.calls, (std::vector<std::string>{"StartPurchase hints_2"}));
    EXPECT_TRUE(unavailable.calls.empty());
    EXPECT_TRUE(off.calls.empty());
}

TEST_F(AnalyticsTest, CallsBeforeInitAreRefusedAndEventLoggingWritesOneLineEach) {
    auto& service = AddService<ScriptedService>("Service", "");
    auto& manager = Manager({&service}, true);
    // Before Init the manager passes nothing on, even though its service list is already set. The
    // same event is sent again after Init, where it does go through.
    manager.LogEvent("Important", "Progress", "2_15");
    EXPECT_TRUE(service.calls.empty());

    manager.Init(&_logger);
    // Init writes its own line for the service. Clearing the list here leaves just the event lines
    // for the comparison below.
    _logger.lines.clear();
    manager.LogEvent("Important", "Progress", "2_15");
    manager.StartPurchase("starter_pack");
    manager.FinishPurchase("starter_pack");
    manager.ShowBuyItemWindow("Menu/Key");
    // The amount is joined to the key with a dot, so 4 of "Menu/Key" is logged as
    // "BuyItem.Menu/Key.4". The slash inside the key is left as it is.
    manager.BuyItem("Menu/Key", 4);
    manager.ShowAdEvent("HintAds");
    EXPECT_EQ(_logger.lines, (std::vector<std::string>{
                                 "[AnalyticsManager]. Log event: Important.Progress.2_15",
                                 "[AnalyticsManager]. Log event: StartPurchase.starter_pack",
                                 "[AnalyticsManager]. Log event: FinishPurchase.starter_pack",
                                 "[AnalyticsManager]. Log event: ShowBuyItemWindow.Menu/Key",
                                 "[AnalyticsManager]. Log event: BuyItem.Menu/Key.4",
                                 "[AnalyticsManager]. Log event: ShowAd.HintAds",
                             }));
}

TEST_F(AnalyticsTest, FirebaseDropsEventsUntilItsDependenciesAreAvailableThenMapsThem) {
    auto sdk = std::make_unique<FakeFirebaseSdk>();
    // The reference is taken before sdk is moved away. Moving a unique_ptr changes the owner and
    // not the address, so fake stays valid for as long as the component keeps the object.
    FakeFirebaseSdk& fake = *sdk;
    auto& firebase = AddService<FirebaseAnalytics>("FirebaseAnalytics", std::move(sdk));
    auto& manager = Manager({&firebase});
    manager.Init(&_logger);
    // This event is dropped and not queued: the final list holds a single "Progress=2_15", the one
    // sent after the dependencies became available.
    manager.LogEvent("Important", "Progress", "2_15");
    EXPECT_TRUE(fake.events.empty());

    ASSERT_TRUE(fake.pending);
    // Plays the part of the SDK finishing its check. From this call on, the service forwards
    // events.
    fake.pending(FirebaseDependencyStatus::Available);
    manager.LogEvent("Important", "Progress", "2_15");
    manager.StartPurchase("hints_1");
    manager.FinishPurchase("hints_1");
    manager.ShowBuyItemWindow("key");
    manager.BuyItem("key", 3);
    manager.ShowAdEvent("X2TokensAds");
    // The purchase, item and ad calls are sorted under the names Billing, Items and Ads, with the
    // operation as the parameter. The amount 3 given to BuyItem does not appear; the value is the
    // item key alone.
    EXPECT_EQ(fake.events, (std::vector<std::string>{
                               "Important Progress=2_15",
                               "Billing StartPurchase=hints_1",
                               "Billing SuccessFinishPurchase=hints_1",
                               "Items BuyItemShowWindow=key",
                               "Items BuyItemComplete=key",
                               "Ads ShowAds=X2TokensAds",
                           }));
}

TEST_F(AnalyticsTest, FirebaseOnTheDesktopSaysItIsMissingWithoutAnErrorAndStaysSilent) {
    auto& firebase =
        AddService<FirebaseAnalytics>("FirebaseAnalytics", std::make_unique<FirebaseAnalyticsDesktopSdk>());
    auto& manager = Manager({&firebase});
    manager.Init(&_logger);
    EXPECT_FALSE(firebase.IsInitialized());
    // std::find needs the complete line, without an "error: " prefix, so this already shows that
    // the message was logged as information.
    EXPECT_NE(std::find(_logger.lines.begin(), _logger.lines.end(),
                        "[FirebaseAnalytics]. Could not resolve all Firebase dependencies: UnavailableMissing"),
              _logger.lines.end());
    // rfind with start position 0 can match at the very beginning only, so it works as a "starts
    // with" test. Words such as "error" further along a line do not matter.
    for (const std::string& line : _logger.lines) EXPECT_NE(line.rfind("error: ", 0), 0u) << line;
}

TEST_F(AnalyticsTest, EngineModuleAppendsOneJsonLinePerEvent) {
    const testsupport::TempFolder folder("hexfit-analytics");
    const fs::path path = folder / "analytics.jsonl";
    auto& engineAnalytics =
        AddService<EngineAnalytics>("VexoAnalytics", std::make_unique<EngineAnalyticsFileModule>(path.string()));
    auto& manager = Manager({&engineAnalytics});
    manager.Init(&_logger);
    manager.LogEvent("Important", "Progress", "2_15");
    manager.FinishPurchase("keys_offer");
    manager.ShowAdEvent("HintAds");

    // The file is read while the module that writes it is still alive. The lines must therefore
    // have reached the file by the time each event call returns, not just when the module is
    // destroyed.
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    // parse throws on malformed text, so a broken or half-written line fails the test here, before
    // the fields are compared.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "custom");
    // The first two parts of the event are joined with an underscore and become the name, while
    // the third goes into the parameters under "value", still as a string.
    EXPECT_EQ(lines[0]["name"], "Important_Progress");
    EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"value", "2_15"}}));
    EXPECT_EQ(lines[1]["event"], "item_acquired");
    EXPECT_EQ(lines[1]["acquisition"], "premium");
    EXPECT_EQ(lines[1]["context"], "Success");
    EXPECT_EQ(lines[1]["amount"], 1);
    EXPECT_EQ(lines[1]["item_id"], "keys_offer");
    EXPECT_EQ(lines[2]["event"], "ad_start");
    EXPECT_EQ(lines[2]["placement"], "HintAds");
    // The time differs from run to run, so its type is checked and not its value.
    EXPECT_TRUE(lines[2]["time"].is_number());
}

TEST_F(AnalyticsTest, EngineModuleFileStaysWithinItsBudgetWithOneOlderFile) {
    const testsupport::TempFolder folder("hexfit-analytics-budget");
    const fs::path path = folder / EngineAnalyticsFileModule::FILE_NAME;
    constexpr size_t BUDGET = 4096;
    // A file past the budget from an earlier run is moved aside at the first event.
    std::ofstream(path) << std::string(BUDGET + 10, 'o') << '\n';
    EngineAnalyticsFileModule module(path.string(), BUDGET);
    // The values alone come to 500 * 40 = 20000 bytes, nearly five times the budget, so the file
    // has to be moved aside repeatedly. By the end the seeded text must be gone from both files,
    // as it would not parse as JSON.
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(module.CustomEvent("Level_Start", {{"value", std::string(40, 'v')}}), EngineAnalyticsResult::Ok);
    const fs::path older = engine::Log::RotatedPath(path.string());
    EXPECT_LE(fs::file_size(path), BUDGET);
    EXPECT_LE(fs::file_size(older), BUDGET);
    // More than 2048 bytes must remain in the older file, which rules out an implementation that
    // meets the limit by throwing nearly everything away.
    EXPECT_GT(fs::file_size(older), BUDGET / 2) << "the older half is kept";
    for (const fs::path& file : {path, older}) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            EXPECT_EQ(nlohmann::json::parse(line)["event"], "custom") << "every line whole";
    }
}

// The parent folder does not exist, so the file cannot be opened. The failure comes back as a
// result code and is logged by the analytics service, hence the "[EngineAnalytics]" tag in place
// of the manager's own.
TEST_F(AnalyticsTest, EngineModuleThatCannotWriteLogsTheReason) {
    auto& engineAnalytics = AddService<EngineAnalytics>(
        "VexoAnalytics", std::make_unique<EngineAnalyticsFileModule>("/nonexistent-dir/analytics.jsonl"));
    auto& manager = Manager({&engineAnalytics});
    manager.Init(&_logger);
    manager.LogEvent("Important", "TotalAdsCount", 7);
    EXPECT_EQ(_logger.lines.back(), "error: [EngineAnalytics]. VexoAnalytics is not send. Reason: WriteFailed");
}

}  // namespace
