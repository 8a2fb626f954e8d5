#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Text.h"
#include "services/PlatformTestSupport.h"
#include "services/ads/AdManager.h"
#include "services/ads/DevAdsService.h"
#include "services/core/IAdsUIManager.h"
#include "services/core/MainThreadExecutor.h"
#include "services/store/BillingManager.h"
#include "services/store/DevStoreBilling.h"
#include "services/store/EmptyProductController.h"

using namespace services;

namespace {

using platform_test::EngineLogForwarder;
using platform_test::LogWatch;

// Counts only the notice about watching to the end, which lets a test tell a skipped video from
// another failure.
class CountingUi final : public IAdsUIManager {
public:
    void ShowNoInternetAvailable() override {}
    void ShowAdIsNotLoaded() override {}
    void ShowAdNeedWatchToEnd() override { ++watchToEnd; }
    int watchToEnd = 0;
};

class DevAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& root = engine::GameObject::Create("Ads");
        executor = &root.AddComponent<MainThreadExecutor>();
        manager = &root.AddComponent<AdManager>();
        service = &engine::GameObject::Create("DevAdsService", &root).AddComponent<DevAdsService>();
        // Short enough to step through: the countdown test looks once at 1 second and again at
        // 2.2.
        service->SetVideoSeconds(2);
        manager->SetAdServices({service});
        host.Step();
        manager->Init(&logger, executor, &ui, nullptr, nullptr);
    }
    // Both callbacks write to outcome, so an empty text means that neither has run yet.
    void Show() {
        manager->ShowVideo(
            "HintAds", [this] { outcome = "success"; }, [this] { outcome = "fail"; });
    }
    // Gives null when no overlay is up as well as when it lacks the button, so callers assert on
    // the result before clicking.
    engine::Button* ButtonNamed(const std::string& name) {
        engine::GameObject* object = host.Find("DevelopmentVideo");
        engine::GameObject* button = object ? object->FindChild(name) : nullptr;
        return button ? button->GetComponent<engine::Button>() : nullptr;
    }

    // A small frame keeps the software drawing cheap; nothing here looks at pixels.
    engine::HeadlessHost host{"", 90, 160};
    LogWatch log;
    EngineLogForwarder logger;
    CountingUi ui;
    MainThreadExecutor* executor = nullptr;
    AdManager* manager = nullptr;
    DevAdsService* service = nullptr;
    std::string outcome;
};

TEST_F(DevAdsTest, PlaceholderIsLabelledAndRewardsAfterTheCountdown) {
    EXPECT_TRUE(manager->IsVideoLoaded());
    Show();
    engine::GameObject* overlay = host.Find("DevelopmentVideo");
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->FindChild("Title"), nullptr);
    EXPECT_EQ(overlay->FindChild("Title")->GetComponent<engine::Text>()->GetText(), "Development video");
    host.StepSeconds(1);
    EXPECT_EQ(outcome, "");
    // 1 + 1.2 = 2.2 seconds in total, which passes the 2-second countdown with some margin for
    // frame steps.
    host.StepSeconds(1.2);
    EXPECT_EQ(outcome, "success");
    // Gives the closed overlay a frame to leave the scene before it is looked up.
    host.Step();
    EXPECT_EQ(host.Find("DevelopmentVideo"), nullptr);
    EXPECT_TRUE(manager->IsVideoLoaded()) << "another placeholder is ready";
}

// A skip runs the fail callback, shows the notice once and must also clear the manager's
// in-progress state.
TEST_F(DevAdsTest, SkipEndsAsSkipped) {
    Show();
    engine::Button* skip = ButtonNamed("SkipButton");
    ASSERT_NE(skip, nullptr);
    skip->Click();
    host.Step();
    EXPECT_EQ(outcome, "fail");
    EXPECT_EQ(ui.watchToEnd, 1);
    EXPECT_FALSE(manager->IsWatchInProgress());
}

// The reward comes after a single frame, although the countdown is set to 2 seconds.
TEST_F(DevAdsTest, WatchToEndRewardsAtOnce) {
    Show();
    engine::Button* watch = ButtonNamed("WatchToEndButton");
    ASSERT_NE(watch, nullptr);
    watch->Click();
    host.Step();
    EXPECT_EQ(outcome, "success");
}

class DevStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& root = engine::GameObject::Create("Billing");
        manager = &root.AddComponent<BillingManager>();
        store = &engine::GameObject::Create("DevStoreBilling", &root).AddComponent<DevStoreBilling>();
        manager->SetBillings({store});
        // Both events end up as text in one list, so one comparison covers the kind, the product,
        // the count or reason, and the absence of further events. Subscribing before Init means
        // that nothing raised during it is missed.
        manager->PurchaseSucceedEvent.Subscribe(this, 1, [this](const std::string& id, int n) {
            results.push_back("succeed:" + id + ":" + std::to_string(n));
        });
        manager->PurchaseFailedEvent.Subscribe(this, 2, [this](const std::string& id, const std::string& reason) {
            results.push_back("failed:" + id + ":" + reason);
        });
        host.Step();
        manager->Init(&logger, nullptr, nullptr, "---");
    }
    // A small frame keeps the software drawing cheap; nothing here looks at pixels.
    engine::HeadlessHost host{"", 90, 160};
    LogWatch log;
    EngineLogForwarder logger;
    BillingManager* manager = nullptr;
    DevStoreBilling* store = nullptr;
    std::vector<std::string> results;
};

TEST_F(DevStoreTest, AsksThenDeliversTheProduct) {
    EXPECT_EQ(manager->GetProductLocalizedPriceString("hints_2"), DevStoreBilling::PRICE_TEXT);
    manager->BuyProduct("hints_2");
    engine::GameObject* overlay = host.Find("DevelopmentStore");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->FindChild("Title")->GetComponent<engine::Text>()->GetText(), "Development store");
    EXPECT_EQ(overlay->FindChild("Body")->GetComponent<engine::Text>()->GetText(), "Deliver hints_2?");
    EXPECT_TRUE(results.empty());
    // The result is there right after the click, with no frame in between; only the check that the
    // overlay is gone waits for a step.
    overlay->FindChild("DeliverButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(results, std::vector<std::string>{"succeed:hints_2:1"});
    host.Step();
    EXPECT_EQ(host.Find("DevelopmentStore"), nullptr);
}

// Cancelling is reported as a failed purchase with its own reason, and the purchase counter stays
// at zero.
TEST_F(DevStoreTest, CancelFailsThePurchase) {
    manager->BuyProduct("hints_1");
    host.Find("DevelopmentStore")->FindChild("CancelButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(results, std::vector<std::string>{"failed:hints_1:UserCancelled"});
    EXPECT_EQ(manager->PurchasesCounter(), 0);
}

}  // namespace
