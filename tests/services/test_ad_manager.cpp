/*
 * Drives AdManager with fake ad services, a fake UI and a fake network check inside a headless
 * engine. A test adds services, hands them over with InitManager, requests a video with Show, and
 * then plays the ad network by calling End on the service. Results are queued for the main thread,
 * so host.Step() is needed before the callbacks and closing events can be checked. Manager events
 * go into one list, while log lines and callbacks share another, which lets the tests compare
 * order as well as content.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <thread>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "services/PlatformTestSupport.h"
#include "services/ads/AdManager.h"
#include "services/ads/EmptyAdService.h"
#include "services/core/IAdsUIManager.h"
#include "services/core/INetworkChecker.h"
#include "services/core/IRemoteConfiguration.h"
#include "services/core/MainThreadExecutor.h"
#include "support/FakeRemote.h"

using namespace services;

namespace {

using platform_test::LogWatch;

// An ad network that plays nothing: showing a video just raises a counter, and the video lasts
// until the test calls End. The availability and loaded flags are public so a test can change them
// between requests.
class FakeAdService final : public BaseAdService {
public:
    explicit FakeAdService(std::string name, int chance = 100, bool loaded = true)
        : loaded(loaded), _name(std::move(name)) {
        SetChance(chance);
    }
    std::string ServiceName() const override { return _name; }
    // The keys are built from the name: a service called "Configured" reads "IsConfiguredOn" here
    // and "ConfiguredChance" below.
    std::string IsEnabledConfigKey() const override { return "Is" + _name + "On"; }
    std::string ChanceConfigKey() const override { return _name + "Chance"; }
    bool IsAvailable() const override { return available; }
    void ForceRequestAdVideo() override { ++forcedRequests; }
    void ShowVideo() override { ++shown; }
    bool IsVideoLoaded() override { return loaded; }

    // These pass the report through the base class's own firing functions, so the manager receives
    // it the way it would from a real service.
    void End(VideoEndedResult result) { FireVideoEnded(result); }
    void ReportLoaded() { FireVideoLoaded(); }
    void ReportClosed() { FireVideoClosed(); }

    bool available = true;
    bool loaded;
    int shown = 0;
    int forcedRequests = 0;

private:
    std::string _name;
};

class FakeAdsUi final : public IAdsUIManager {
public:
    void ShowNoInternetAvailable() override { calls.push_back("NoInternet"); }
    void ShowAdIsNotLoaded() override { calls.push_back("NotLoaded"); }
    void ShowAdNeedWatchToEnd() override { calls.push_back("WatchToEnd"); }
    std::vector<std::string> calls;
};

class FakeNetwork final : public INetworkChecker {
public:
    bool IsInternetAvailable() override { return online; }
    bool online = true;
};

using testsupport::FakeRemote;

// Records log lines and callback runs in one sequence, so their order can be checked.
class SequenceLogger final : public IGameLogger {
public:
    explicit SequenceLogger(std::vector<std::string>& sequence) : _sequence(sequence) {}
    void Log(std::string_view message) override { _sequence.emplace_back(message); }
    // The prefix is the only mark of the level in the shared list, so tests that expect a logged
    // error must include "error: " in the text.
    void LogError(std::string_view message) override { _sequence.push_back("error: " + std::string(message)); }
    void LogError(const void*, std::string_view message) override { LogError(message); }

private:
    std::vector<std::string>& _sequence;
};

class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& root = engine::GameObject::Create("Ads");
        executor = &root.AddComponent<MainThreadExecutor>();
        manager = &root.AddComponent<AdManager>();
        // The handlers write into one list, so a test can check the order between different events
        // and also that no unexpected one was raised.
        manager->OnVideoStartedEvent.Subscribe(this, 1, [this] { events.push_back("started"); });
        manager->OnConcreteVideoStartedEvent.Subscribe(
            this, 2, [this](const std::string& p) { events.push_back("concrete:" + p); });
        manager->OnVideoEndedEvent.Subscribe(this, 3, [this] { events.push_back("ended"); });
        manager->OnVideoFinishedEvent.Subscribe(
            this, 4, [this](bool ok) { events.push_back(ok ? "finished:true" : "finished:false"); });
        manager->OnFailedToShowVideoEvent.Subscribe(this, 5, [this] { events.push_back("failedToShow"); });
        manager->OnVideoLoadedEvent.Subscribe(this, 6, [this] { events.push_back("loaded"); });
        manager->OnVideoClosedEvent.Subscribe(this, 7, [this] { events.push_back("closed"); });
    }

    // Call this before InitManager, which passes the collected list to the manager. The returned
    // reference points to a component owned by its game object, not by the test.
    FakeAdService& AddService(const std::string& name, int chance = 100, bool loaded = true) {
        auto& service =
            engine::GameObject::Create(name, &manager->gameObject()).AddComponent<FakeAdService>(name, chance, loaded);
        services.emplace_back(&service);
        return service;
    }

    void InitManager(IRemoteConfiguration* remote = nullptr) {
        // The services are set before Init because Init decides which of them are accepted and
        // lets them read their remote keys.
        manager->SetAdServices(services);
        manager->Init(&logger, executor, &ui, &network, remote);
    }

    // The callbacks write to the same list as the logger, so sequence.back() tells whether a
    // callback ran after the last log line.
    void Show(const std::string& placement = "HintAds") {
        manager->ShowVideo(
            placement, [this] { sequence.push_back("success callback"); },
            [this] { sequence.push_back("fail callback"); });
    }

    // Shows one video and ends it with success through whichever service played it.
    FakeAdService* PlayOne(const std::vector<FakeAdService*>& candidates) {
        // The counters are copied first because the manager doesn't say which service it chose;
        // the one whose counter moved is the one that played. If none moved, the result is null.
        std::vector<int> before;
        for (auto* service : candidates) before.push_back(service->shown);
        Show();
        FakeAdService* played = nullptr;
        for (size_t i = 0; i < candidates.size(); ++i)
            if (candidates[i]->shown != before[i]) played = candidates[i];
        if (played) played->End(VideoEndedResult::Success);
        // The result is handled in this step. Without it the watch would still be in progress and
        // the next Show would be refused.
        host.Step();
        return played;
    }

    // Looks for an exact info line with the manager's prefix. An error line starts with "error: "
    // in the list, so it isn't found here.
    bool Logged(const std::string& line) const {
        return std::find(sequence.begin(), sequence.end(), "[AdManager]. " + line) != sequence.end();
    }

    engine::HeadlessHost host;
    LogWatch quiet;
    std::vector<std::string> sequence;
    SequenceLogger logger{sequence};
    FakeAdsUi ui;
    FakeNetwork network;
    MainThreadExecutor* executor = nullptr;
    AdManager* manager = nullptr;
    std::vector<engine::Ref<BaseAdService>> services;
    std::vector<std::string> events;
};

// A draw is compared with the running sum of chances, bounds included. With 30 and 70 the range is
// 0 to 100: draws 0 to 30 pick the first service, 31 times, and draws 31 to 100 pick the second,
// 70 times.
TEST_F(AdManagerTest, WeightedSelectionGivesEveryDrawItsService) {
    FakeAdService& first = AddService("First", 30);
    FakeAdService& second = AddService("Second", 70);
    int next = 0;
    std::vector<std::pair<int, int>> ranges;
    manager->SetRandomRange([&](int low, int high) {
        ranges.emplace_back(low, high);
        // Returns 0, 1, 2 and so on, which keeps step with the loop below as long as a request
        // makes exactly one draw. The check for 101 recorded ranges confirms that.
        return next++;
    });
    InitManager();

    for (int draw = 0; draw <= 100; ++draw) {
        FakeAdService* played = PlayOne({&first, &second});
        ASSERT_NE(played, nullptr) << "draw " << draw;
        EXPECT_EQ(played, draw <= 30 ? &first : &second) << "draw " << draw;
    }
    EXPECT_EQ(first.shown, 31);
    EXPECT_EQ(second.shown, 70);
    EXPECT_EQ(ranges.size(), 101u);
    EXPECT_EQ(ranges.front(), std::make_pair(0, 100));
}

TEST_F(AdManagerTest, ZeroChanceIsPickedOnlyByADrawOfZero) {
    FakeAdService& zero = AddService("Zero", 0);
    FakeAdService& other = AddService("Other", 100);
    int r = 0;
    // The draw reads r by reference, so the loop variable below is itself the drawn number. At 0
    // the test 0 <= 0 holds for the zero-chance service; at 25 it fails and the running sum of 100
    // picks the other.
    manager->SetRandomRange([&](int, int) { return r; });
    InitManager();
    for (r = 0; r <= 100; r += 25) EXPECT_EQ(PlayOne({&zero, &other}), r == 0 ? &zero : &other) << "r " << r;
}

TEST_F(AdManagerTest, LoneZeroChanceCandidateIsStillSelected) {
    FakeAdService& zero = AddService("Zero", 0);
    AddService("NotLoaded", 100, false);
    // Starts at a pair no draw would ask for, so the later comparison also proves that the draw
    // took place.
    std::pair<int, int> range{-1, -1};
    manager->SetRandomRange([&](int low, int high) {
        range = {low, high};
        return 0;
    });
    InitManager();
    Show();
    EXPECT_EQ(zero.shown, 1);
    // The unloaded service's 100 isn't part of the sum, which leaves a range of 0 to 0. The single
    // possible draw still selects the candidate.
    EXPECT_EQ(range, std::make_pair(0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "concrete:HintAds"}));
}

TEST_F(AdManagerTest, SecondRequestWhileWatchingRunsNoCallback) {
    FakeAdService& service = AddService("Net");
    InitManager();
    Show();
    // Drops the lines of the first request, so the comparison below covers the second one alone.
    // One log line and nothing else means that neither callback ran.
    sequence.clear();
    Show();
    EXPECT_EQ(service.shown, 1);
    EXPECT_EQ(sequence, std::vector<std::string>{"[AdManager]. Watching is already in progress"});
}

TEST_F(AdManagerTest, NoInternetFailsAtOnceWithOnlyTheMessage) {
    FakeAdService& service = AddService("Net");
    InitManager();
    network.online = false;
    Show();
    // No step is needed before these checks: the failure is handled inside the request itself. The
    // empty event list shows that not even the failed-to-show event is raised on this path.
    EXPECT_EQ(ui.calls, std::vector<std::string>{"NoInternet"});
    EXPECT_EQ(sequence.back(), "fail callback");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(service.shown, 0);
    EXPECT_FALSE(manager->IsWatchInProgress());
}

TEST_F(AdManagerTest, SuccessRunsTheSuccessCallbackAfterTheEvents) {
    FakeAdService& service = AddService("Net");
    InitManager();
    Show("X2TokensAds");
    service.End(VideoEndedResult::Success);
    // End has queued the result but not handled it; the watch closes during the next step.
    EXPECT_TRUE(manager->IsWatchInProgress()) << "results wait for the main-thread pass";
    host.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "concrete:X2TokensAds", "ended", "finished:true"}));
    EXPECT_EQ(sequence.back(), "success callback");
    EXPECT_TRUE(ui.calls.empty());
}

// The expected UI calls for one kind of ending. Skipping asks the player to watch to the end,
// while a failed video shows no message, so its list is empty.
struct EndCase {
    VideoEndedResult result;
    std::vector<std::string> ui;
};

class AdManagerEndings : public AdManagerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AdManagerEndings, UnsuccessfulEndsRunTheFailCallback) {
    FakeAdService& service = AddService("Net");
    InitManager();
    Show();
    service.End(GetParam().result);
    host.Step();
    EXPECT_EQ(sequence.back(), "fail callback");
    EXPECT_EQ(events.back(), "finished:false");
    EXPECT_EQ(ui.calls, GetParam().ui);
    EXPECT_FALSE(manager->IsWatchInProgress());
}

INSTANTIATE_TEST_SUITE_P(Cases, AdManagerEndings,
                         ::testing::Values(EndCase{VideoEndedResult::Skipped, {"WatchToEnd"}},
                                           EndCase{VideoEndedResult::Failed, {}}));

// An unloaded video is reported as an error, an event and a UI message before the fail callback
// runs. Nothing was started, so all of it happens without a step.
TEST_F(AdManagerTest, NoLoadedVideoTakesTheNoVideoPathAndTenForceNewRequests) {
    FakeAdService& a = AddService("A", 50, false);
    FakeAdService& b = AddService("B", 50, false);
    InitManager();
    Show();
    EXPECT_EQ(a.shown + b.shown, 0);
    EXPECT_NE(std::find(sequence.begin(), sequence.end(), "error: [AdManager]. Ad video not loaded."), sequence.end());
    EXPECT_EQ(sequence.back(), "fail callback");
    EXPECT_EQ(events, std::vector<std::string>{"failedToShow"});
    EXPECT_EQ(ui.calls, std::vector<std::string>{"NotLoaded"});
    EXPECT_FALSE(manager->IsWatchInProgress());

    // The request above was the first failure and these eight make nine, which isn't enough. The
    // next one is the tenth and makes both services request again.
    for (int i = 2; i <= 9; ++i) Show();
    EXPECT_EQ(a.forcedRequests, 0);
    Show();
    EXPECT_EQ(a.forcedRequests, 1);
    EXPECT_EQ(b.forcedRequests, 1);
    // Nine more failures after the forced request change nothing; the tenth brings the counter to
    // two. Had the count kept running, the eleventh failure could already have forced another
    // request.
    for (int i = 0; i < 9; ++i) Show();
    EXPECT_EQ(a.forcedRequests, 1) << "the count starts again after a forced request";
    Show();
    EXPECT_EQ(a.forcedRequests, 2);
}

TEST_F(AdManagerTest, ShownVideoResetsTheFailCount) {
    FakeAdService& a = AddService("A");
    InitManager();
    a.loaded = false;
    for (int i = 0; i < 9; ++i) Show();
    a.loaded = true;
    Show();
    a.End(VideoEndedResult::Success);
    host.Step();
    a.loaded = false;
    // This would be the tenth failure if the nine earlier ones still counted. No forced request
    // shows that the video in between cleared them.
    Show();
    EXPECT_EQ(a.forcedRequests, 0);
}

TEST_F(AdManagerTest, ResultWhilePausedWaitsForTheResumeAfterTheHeldLines) {
    FakeAdService& service = AddService("Net");
    InitManager();
    Show();
    host.Rt().SetApplicationPaused(true);
    service.End(VideoEndedResult::Success);
    // A step normally delivers the result, so running one here proves that the pause holds it back
    // rather than a missing frame.
    host.Step();
    EXPECT_TRUE(manager->IsWatchInProgress());
    EXPECT_EQ(std::count(sequence.begin(), sequence.end(), "success callback"), 0);
    EXPECT_FALSE(Logged("Ad video finished. Result: Success. Service: Net")) << "held while paused";

    // No step follows, so resuming must itself write out the held lines and handle the result. The
    // comparison below fixes the order: the held line first, then the callback.
    host.Rt().SetApplicationPaused(false);
    const auto line =
        std::find(sequence.begin(), sequence.end(), "[AdManager]. Ad video finished. Result: Success. Service: Net");
    const auto callback = std::find(sequence.begin(), sequence.end(), "success callback");
    ASSERT_NE(line, sequence.end());
    ASSERT_NE(callback, sequence.end());
    EXPECT_LT(line, callback);
    EXPECT_FALSE(manager->IsWatchInProgress());
}

TEST_F(AdManagerTest, ErrorsWhilePausedAreHeldAsPlainLines) {
    AddService("A", 100, false);
    InitManager();
    host.Rt().SetApplicationPaused(true);
    // The request fails at once, but its lines are held until the resume.
    Show();
    EXPECT_FALSE(Logged("Video not loaded!!!"));
    host.Rt().SetApplicationPaused(false);
    EXPECT_TRUE(Logged("Video not loaded!!!"));
    // A held error comes out through the plain log call with "Error: " in its text. An error
    // logged directly would appear in the list as "error: [AdManager]. ", so the two forms must
    // not be mixed up when changing these texts.
    EXPECT_TRUE(Logged("Error: Ad video not loaded."));
}

TEST_F(AdManagerTest, ResultsFromAnotherThreadAreHandledOnTheMainThread) {
    FakeAdService& service = AddService("Net");
    InitManager();
    // A default-constructed id belongs to no thread, so it serves as the "not yet called" value.
    std::thread::id callbackThread;
    manager->ShowVideo("HintAds", [&] { callbackThread = std::this_thread::get_id(); }, {});
    std::thread network([&] {
        service.ReportClosed();
        service.End(VideoEndedResult::Success);
    });
    // Joining first means both reports are certainly queued and the variable can be read without a
    // data race. The id is still empty, so the reporting thread didn't run the callback itself.
    network.join();
    EXPECT_EQ(callbackThread, std::thread::id());
    host.Step();
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    // The queue keeps the order of the reports: the close was sent before the result, so "closed"
    // comes ahead of "ended".
    EXPECT_EQ(events, (std::vector<std::string>{"started", "concrete:HintAds", "closed", "ended", "finished:true"}));
}

TEST_F(AdManagerTest, LoadedReportsBecomeTheLoadedEvent) {
    FakeAdService& service = AddService("Net");
    InitManager();
    service.ReportLoaded();
    // Like results, a loaded report is passed on in the main-thread pass, not inside ReportLoaded.
    host.Step();
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

// One service is unavailable and the other switched off, so Init accepts neither. The manager then
// puts an EmptyAdService in the list, and requests take the ordinary no-video path instead of
// meeting an empty list.
TEST_F(AdManagerTest, WithoutUsableServicesOnlyTheEmptyServiceStands) {
    FakeAdService& unavailable = AddService("Unavailable");
    unavailable.available = false;
    FakeAdService& off = AddService("Off");
    off.SetIsOn(false);
    InitManager();
    const auto active = manager->ActiveServices();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_NE(dynamic_cast<EmptyAdService*>(active[0]), nullptr);
    EXPECT_EQ(active[0]->gameObject().Name(), "EmptyAdService");
    EXPECT_FALSE(manager->IsVideoLoaded());
    Show();
    EXPECT_EQ(events, std::vector<std::string>{"failedToShow"});
    EXPECT_EQ(sequence.back(), "fail callback");
}

TEST_F(AdManagerTest, ServicesReadTheirRemoteKeysDuringInit) {
    FakeAdService& configured = AddService("Configured", 30);
    FakeAdService& defaults = AddService("Defaults", 40);
    FakeRemote remote;
    // Only the first service has keys here. "0" turns it off and "75" replaces its 30, while the
    // other keeps its own switch and its 40.
    remote.values = {{"IsConfiguredOn", "0"}, {"ConfiguredChance", "75"}};
    InitManager(&remote);
    EXPECT_FALSE(configured.IsOn());
    EXPECT_EQ(configured.Chance(), 75);
    EXPECT_TRUE(defaults.IsOn());
    EXPECT_EQ(defaults.Chance(), 40);
    // Being switched off by the remote value doesn't remove a service already accepted in this
    // Init, so both remain in the list.
    EXPECT_EQ(manager->ActiveServices().size(), 2u) << "the remote switch is read after acceptance";
    EXPECT_TRUE(manager->IsVideoLoaded());
}

TEST_F(AdManagerTest, NothingIsLoadedBeforeInit) {
    // The service reports a loaded video, but the manager doesn't know it until InitManager passes
    // the list on.
    AddService("Net");
    EXPECT_FALSE(manager->IsVideoLoaded());
}

}  // namespace

namespace {

// Chances come from the configuration; two near the int limit used to overflow the sum.
TEST_F(AdManagerTest, ChancesNearTheIntLimitKeepTheirShares) {
    // Two chances of 2147483647 add up to 4294967294, which doesn't fit in an int. The manager has
    // to bring the sum into range while keeping the proportions.
    constexpr int BIG = std::numeric_limits<int>::max();
    FakeAdService& first = AddService("First", BIG);
    FakeAdService& second = AddService("Second", BIG);
    std::pair<int, int> range{-1, -1};
    int r = 0;
    manager->SetRandomRange([&](int low, int high) {
        range = {low, high};
        return r;
    });
    InitManager();
    r = 0;
    EXPECT_EQ(PlayOne({&first, &second}), &first);
    EXPECT_GT(range.second, 0) << "the draw covers both services";
    // The upper bound is included in the draw, so the highest number must still fall to the last
    // service.
    r = range.second;
    EXPECT_EQ(PlayOne({&first, &second}), &second);
    // Half the range goes to each.
    r = range.second / 2 - 1;
    EXPECT_EQ(PlayOne({&first, &second}), &first);
    // The exact border depends on rounding, so the checks stay a little to either side of the
    // middle: one below half for the first service, two above for the second.
    r = range.second / 2 + 2;
    EXPECT_EQ(PlayOne({&first, &second}), &second);
}

}  // namespace
