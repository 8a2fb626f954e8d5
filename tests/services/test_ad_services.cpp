/*
 * Tests the ad services one by one against fake SDKs, without a manager. The fakes keep the
 * handlers or listener they are given, and the tests call them to imitate the SDK's notifications;
 * EventRecord notes which service events follow and in what order. The remaining tests cover how
 * remote keys replace a service's own switch and chance, and what services without a usable SDK
 * report about themselves.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "services/PlatformTestSupport.h"
#include "services/ads/AdMobAd.h"
#include "services/ads/AppodealAd.h"
#include "services/ads/ChartboostAd.h"
#include "services/ads/EmptyAdService.h"
#include "services/ads/VexoAdsAd.h"
#include "services/core/IRemoteConfiguration.h"
#include "support/FakeRemote.h"

using namespace services;

namespace {

using platform_test::LogWatch;

class FakeRewardedAd final : public IAdMobRewardedAd {
public:
    // Filled by the service through SetHandlers. Tests call its members directly to act as the
    // SDK, so the service must have set them first.
    Handlers handlers;
    bool loaded = false;
    int loads = 0;
    int shows = 0;
    void SetHandlers(Handlers h) override { handlers = std::move(h); }
    void Load() override { ++loads; }
    void Show() override { ++shows; }
    bool IsLoaded() override { return loaded; }
};

class FakeAdMobSdk final : public IAdMobSdk {
public:
    InitializationComplete onComplete;
    std::vector<std::string> unitIds;
    // Points to the ad but doesn't own it: the unique_ptr goes to the caller of CreateRewardedAd.
    // It is valid only while that owner keeps the ad, and it is null until one is created.
    FakeRewardedAd* ad = nullptr;
    void Initialize(InitializationComplete complete) override { onComplete = std::move(complete); }
    std::unique_ptr<IAdMobRewardedAd> CreateRewardedAd(const std::string& unitId) override {
        unitIds.push_back(unitId);
        auto created = std::make_unique<FakeRewardedAd>();
        // Taken before the return, because afterwards the local unique_ptr no longer holds the ad.
        ad = created.get();
        return created;
    }
};

class FakeAppodealSdk final : public IAppodealSdk {
public:
    // Calls and their arguments share one list, so a test can check that settings were made before
    // initialisation.
    std::vector<std::string> calls;
    IAppodealRewardedVideoListener* listener = nullptr;
    bool loaded = false;
    void DisableLocationPermissionCheck() override { calls.push_back("noLocationCheck"); }
    void DisableNetwork(const std::string& network) override { calls.push_back("disable:" + network); }
    void Initialize(const std::string& appKey, int adTypes, bool consent) override {
        calls.push_back("init:" + appKey + ":" + std::to_string(adTypes) + (consent ? ":consent" : ":noConsent"));
    }
    void SetRewardedVideoCallbacks(IAppodealRewardedVideoListener* l) override { listener = l; }
    bool Show(int adTypes) override {
        calls.push_back("show:" + std::to_string(adTypes));
        return true;
    }
    // The ad type is ignored, so tests with this fake can't tell which type a service asked about.
    bool IsLoaded(int) override { return loaded; }
};

using testsupport::FakeRemote;

// Watches a service's three events in order.
struct EventRecord {
    std::vector<std::string> events;
    // The subscriptions capture this, so the record must stay at the same address while the
    // service can still raise events.
    void Watch(BaseAdService& service) {
        service.OnVideoLoadedEvent.Subscribe(this, 1, [this](BaseAdService*) { events.push_back("loaded"); });
        service.OnVideoEndedEvent.Subscribe(this, 2, [this](VideoEndedResult r, BaseAdService*) {
            events.push_back("ended:" + std::string(VideoEndedResultName(r)));
        });
        service.OnVideoClosedEvent.Subscribe(this, 3, [this] { events.push_back("closed"); });
    }
};

class AdMobTest : public ::testing::Test {
protected:
    void SetUp() override {
        admob = &engine::GameObject::Create("AdMob").AddComponent<AdMobAd>(sdk);
        admob->SetUnitIds("android-unit", "ios-unit");
        // Watching starts before Init, so events raised during start-up would be recorded too.
        record.Watch(*admob);
        host.Step();
        admob->Init(nullptr, [this](const std::string& line) { lines.push_back(line); });
        // Completion is sent by hand. The callback is empty until the service has initialised the
        // SDK, and calling an empty std::function throws. The ad is created in response, which the
        // assertion below makes sure of before any test uses it.
        sdk->onComplete({{"GADMobileAds", "Ready"}, {"Mediation", "NotReady"}});
        ASSERT_NE(sdk->ad, nullptr);
    }
    engine::HeadlessHost host;
    LogWatch quiet;
    std::shared_ptr<FakeAdMobSdk> sdk = std::make_shared<FakeAdMobSdk>();
    AdMobAd* admob = nullptr;
    EventRecord record;
    std::vector<std::string> lines;
};

TEST_F(AdMobTest, LoadsOneAdForTheAndroidUnitOnceTheSdkIsReady) {
    EXPECT_EQ(sdk->unitIds, std::vector<std::string>{"android-unit"});
    EXPECT_EQ(sdk->ad->loads, 1);
    // Adapter states are joined as name and quoted state, each closed by "; ", so the separator
    // also stands after the last one.
    EXPECT_EQ(lines.front(), "AdMob. Admob is initialised. Status: GADMobileAds: 'Ready'; Mediation: 'NotReady'; ");
}

TEST_F(AdMobTest, LoadedIsReportedOneSecondAfterTheFrameThatSawIt) {
    sdk->ad->handlers.loaded();
    EXPECT_TRUE(record.events.empty()) << "the notification only sets a flag";
    // This frame notices the flag and starts the one-second wait. At 0.9 seconds nothing has been
    // reported; 0.2 more make 1.1 and pass the limit.
    host.Step();
    EXPECT_TRUE(record.events.empty());
    host.StepSeconds(0.9);
    EXPECT_TRUE(record.events.empty());
    host.StepSeconds(0.2);
    EXPECT_EQ(record.events, std::vector<std::string>{"loaded"});
}

TEST_F(AdMobTest, RewardThenCloseEndsOnceWithSuccess) {
    admob->ShowVideo();
    sdk->ad->handlers.opening();
    sdk->ad->handlers.userEarnedReward(1, "hint");
    sdk->ad->handlers.closed();
    // Both the reward and the close could end the video, but one end is reported, and it comes
    // before the close. No step is needed here, unlike for the loaded notification.
    EXPECT_EQ(record.events, (std::vector<std::string>{"ended:Success", "closed"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "AdMob. Reward: 1 hint"), lines.end());
}

TEST_F(AdMobTest, CloseWithoutRewardEndsAsSkipped) {
    admob->ShowVideo();
    // No reward came first, so closing has to supply the result itself: the service reports a skip
    // and then the close.
    sdk->ad->handlers.closed();
    EXPECT_EQ(record.events, (std::vector<std::string>{"ended:Skipped", "closed"}));
}

TEST_F(AdMobTest, ShowFailureEndsAsFailedOnly) {
    admob->ShowVideo();
    sdk->ad->handlers.failedToShow("no fill");
    // The failure has already ended the video. The close that follows adds its own event but must
    // not add a second ending as "Skipped".
    sdk->ad->handlers.closed();
    EXPECT_EQ(record.events, (std::vector<std::string>{"ended:Failed", "closed"}));
}

TEST(AdMobWithoutSdk, IsUnavailableAndNeverLoaded) {
    // Built without an SDK and without a game object, so both queries must cope with having no SDK
    // to ask.
    AdMobAd admob;
    EXPECT_FALSE(admob.IsAvailable());
    EXPECT_FALSE(admob.IsVideoLoaded());
}

class AppodealTest : public ::testing::Test {
protected:
    // Called by the tests instead of SetUp because the interstitial choice has to be made before
    // Init, where the ad types are passed to the SDK.
    void Start(bool useInterstitial) {
        appodeal = &engine::GameObject::Create("Appodeal").AddComponent<AppodealAd>(sdk);
        appodeal->SetAppKeys("android-key", "ios-key");
        appodeal->SetUseInterstitial(useInterstitial);
        record.Watch(*appodeal);
        host.Step();
        appodeal->Init(nullptr, [this](const std::string& line) { lines.push_back(line); });
    }
    engine::HeadlessHost host;
    LogWatch quiet;
    std::shared_ptr<FakeAppodealSdk> sdk = std::make_shared<FakeAppodealSdk>();
    AppodealAd* appodeal = nullptr;
    EventRecord record;
    std::vector<std::string> lines;
};

TEST_F(AppodealTest, DefaultSubNetworkIsTurnedOffBeforeInitialisation) {
    Start(false);
    // The whole list is compared, so the order is part of the check: the location and network
    // settings must come before the init call.
    EXPECT_EQ(sdk->calls,
              (std::vector<std::string>{"noLocationCheck", "disable:startapp", "init:android-key:128:noConsent"}));
    EXPECT_EQ(sdk->listener, appodeal);
}

TEST_F(AppodealTest, InterstitialAddsItsAdType) {
    Start(true);
    // The rewarded type alone gives 128, as in the test above; the interstitial setting raises the
    // sum to 131 in the same call.
    EXPECT_EQ(sdk->calls.back(), "init:android-key:131:noConsent");
}

TEST_F(AppodealTest, ClosedBeforeTheEndIsSkippedThenClosed) {
    Start(false);
    // The flag says whether the video was watched to its end. False makes the close report a skip
    // first.
    sdk->listener->OnRewardedVideoClosed(false);
    EXPECT_EQ(record.events, (std::vector<std::string>{"ended:Skipped", "closed"}));
    EXPECT_EQ(lines.back(), "Appodeal. onRewardedVideoClosed. finished: False");
}

TEST_F(AppodealTest, FinishedIsSuccessThenClosed) {
    Start(false);
    sdk->listener->OnRewardedVideoFinished(1, "hint");
    // Success was already reported by the finished notification, so closing with true adds just
    // the close event.
    sdk->listener->OnRewardedVideoClosed(true);
    EXPECT_EQ(record.events, (std::vector<std::string>{"ended:Success", "closed"}));
}

TEST_F(AppodealTest, PlaysAndQueriesTheRewardedType) {
    Start(false);
    EXPECT_FALSE(appodeal->CanPlay());
    // Changed after Init and seen at once, which shows that CanPlay asks the SDK on each call
    // instead of remembering an answer.
    sdk->loaded = true;
    EXPECT_TRUE(appodeal->CanPlay());
    appodeal->ShowVideo();
    EXPECT_EQ(sdk->calls.back(), "show:128");
}

// One set of remote values with the switch and chance expected afterwards. The name becomes part
// of the test's name, where GoogleTest accepts only letters, digits and underscores.
struct RemoteCase {
    const char* name;
    std::map<std::string, std::string, std::less<>> values;
    bool isOn;
    int chance;
};

class AdServiceRemoteKeys : public ::testing::TestWithParam<RemoteCase> {};

TEST_P(AdServiceRemoteKeys, ReplaceTheSceneValuesOnlyWhenPresent) {
    engine::HeadlessHost host;
    LogWatch quiet;
    auto& admob = engine::GameObject::Create("AdMob").AddComponent<AdMobAd>(std::make_shared<FakeAdMobSdk>());
    // The starting values are on and 30. With no matching key they must survive Init; with both
    // keys, "0" turns the service off and "70" replaces the 30. Keys that carry another service's
    // name count as absent.
    admob.SetIsOn(true);
    admob.SetChance(30);
    FakeRemote remote;
    remote.values = GetParam().values;
    admob.Init(&remote, {});
    EXPECT_EQ(admob.IsOn(), GetParam().isOn);
    EXPECT_EQ(admob.Chance(), GetParam().chance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdServiceRemoteKeys,
    ::testing::Values(RemoteCase{"Absent", {}, true, 30},
                      RemoteCase{"Both", {{"IsAdMobOn", "0"}, {"AdMobChance", "70"}}, false, 70},
                      RemoteCase{"OtherServicesKeys", {{"IsAppodealOn", "0"}, {"AppodealChance", "5"}}, true, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnavailableAdServices, ReportThemselvesUnavailableAndNeverLoaded) {
    LogWatch quiet;
    ChartboostAd chartboost;
    VexoAdsAd vexo;
    EmptyAdService empty;
    EXPECT_FALSE(chartboost.IsAvailable());
    EXPECT_FALSE(vexo.IsAvailable());
    EXPECT_FALSE(chartboost.CanPlay());
    EXPECT_FALSE(vexo.CanPlay());
    // The empty service says it is available, switched on and has a chance of 100, yet it can't
    // play. It can therefore fill a place in a service list without ever offering a video.
    EXPECT_TRUE(empty.IsAvailable());
    EXPECT_TRUE(empty.IsOn());
    EXPECT_EQ(empty.Chance(), 100);
    EXPECT_FALSE(empty.CanPlay());
}

}  // namespace
