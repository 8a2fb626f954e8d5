/*
 * Drives the billing manager from both ends: tests call it as the game would, then make a fake
 * store become ready, deliver a purchase or report a failure. The manager's events are written to
 * one list as short strings, so a test can check what was reported and in which order. A purchase
 * needs a network, then a store that has become ready, and the reward follows on delivery. The
 * last tests replace the fake with a desktop store, the built-in empty one, or the plain product
 * id helper.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "rules/save/DictionaryJson.h"
#include "services/PlatformTestSupport.h"
#include "services/StoreTestSupport.h"
#include "services/core/CoreLocalizationInterfaces.h"
#include "services/core/INetworkChecker.h"
#include "services/store/BaseProductController.h"
#include "services/store/BillingHelper.h"
#include "services/store/BillingManager.h"
#include "services/store/EmptyBilling.h"
#include "services/store/StoreBilling.h"

using namespace services;

namespace {

using platform_test::EngineLogForwarder;
using platform_test::FakeStore;
using platform_test::LogWatch;

// Names the products to register and records rewards without applying them. Of its four products
// the fixture gives the store just two, so being registered and being on sale are separate things
// here.
class RecordingController final : public BaseProductController {
public:
    std::vector<std::string> GetAllConsumableProducts() override { return {"hints_1", "hints_3", "starter_pack"}; }
    std::vector<std::string> GetAllNonConsumableProducts() override { return {"no_ads"}; }
    void ApplyRewardToPlayer(const std::string& productId) override { granted.push_back(productId); }
    std::vector<std::string> granted;
};

// The connection is up unless a test sets online to false, so that a purchase can be refused
// before the store is asked.
class Network final : public INetworkChecker {
public:
    bool IsInternetAvailable() override { return online; }
    bool online = true;
};

// This exact text becomes the reason in the failure event of an offline purchase.
class Texts final : public ICoreLocalization {
public:
    std::string NoInternetAvailableMessage() override { return "No internet connection"; }
};

// Wires the real manager and store adapter to a fake store that the test shares through a
// shared_ptr. SetUp ends after Init but before the store has answered, so a test that wants to buy
// successfully must call Ready first.
class BillingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& root = engine::GameObject::Create("Billing");
        manager = &root.AddComponent<BillingManager>();
        controller = &engine::GameObject::Create("Products", &root).AddComponent<RecordingController>();
        storeBilling = &engine::GameObject::Create("Store", &root).AddComponent<StoreBilling>(store);
        manager->SetProductController(controller);
        manager->SetBillings({storeBilling});
        // The subscriptions are made before Init, so no event raised during or after
        // initialisation can be missed.
        manager->StartPurchaseEvent.Subscribe(this, 1,
                                              [this](const std::string& id) { events.push_back("start:" + id); });
        manager->PurchaseSucceedEvent.Subscribe(this, 2, [this](const std::string& id, int count) {
            events.push_back("succeed:" + id + ":" + std::to_string(count));
        });
        manager->PurchaseFailedEvent.Subscribe(this, 3, [this](const std::string& id, const std::string& reason) {
            events.push_back("failed:" + id + ":" + reason);
        });
        // Records whether the store already counts as ready at the moment the event is raised. The
        // tests expect "not yet": listeners are told while IsInitialized is still false, so a
        // handler must not rely on it.
        manager->InitializedEvent.Subscribe(this, 4, [this] {
            events.push_back(manager->ActiveBilling()->IsInitialized() ? "initialized:ready" : "initialized:not yet");
        });
        store->Add("hints_1", "0,99 €");
        store->Add("hints_3", "3,99 €");
        host.Step();
        // The last argument is the text shown in place of a price or title when the store cannot
        // supply one.
        manager->Init(&logger, &texts, &network, "---");
    }

    engine::HeadlessHost host;
    LogWatch log;
    EngineLogForwarder logger;
    Network network;
    Texts texts;
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    BillingManager* manager = nullptr;
    RecordingController* controller = nullptr;
    StoreBilling* storeBilling = nullptr;
    std::vector<std::string> events;
};

TEST_F(BillingTest, RegistersTheControllersProducts) {
    // Consumable products come first and the others after them, each group in the order the
    // controller returns it.
    EXPECT_EQ(store->added,
              (std::vector<std::pair<std::string, StoreProductType>>{{"hints_1", StoreProductType::Consumable},
                                                                     {"hints_3", StoreProductType::Consumable},
                                                                     {"starter_pack", StoreProductType::Consumable},
                                                                     {"no_ads", StoreProductType::NonConsumable}}));
    ASSERT_NE(store->listener, nullptr) << "the store initialisation starts after the products are set";
}

TEST_F(BillingTest, OfflinePurchaseNeverReachesTheStore) {
    store->Ready(store);
    network.online = false;
    manager->BuyProduct("hints_3");
    // There is no "start:" entry. The connection is checked before the start of a purchase is
    // announced, so listeners see the failure alone.
    EXPECT_EQ(events, (std::vector<std::string>{"initialized:not yet", "failed:hints_3:No internet connection"}));
    EXPECT_TRUE(store->purchasesStarted.empty());
}

TEST_F(BillingTest, PurchaseBeforeTheStoreAnswersFails) {
    manager->BuyProduct("hints_3");
    // Again no "start:" entry, and no "initialized" one either, because that event waits for the
    // store's answer.
    EXPECT_EQ(events, std::vector<std::string>{"failed:hints_3:Billing is not initialized"});
    EXPECT_TRUE(store->purchasesStarted.empty());
}

TEST_F(BillingTest, DeliveredPurchaseIsGrantedCountedAndSaved) {
    store->Ready(store);
    manager->BuyProduct("hints_3");
    EXPECT_EQ(store->purchasesStarted, std::vector<std::string>{"hints_3"});
    // The reward is granted during delivery, not when the purchase is requested. The Complete
    // result tells the store that the purchase has been handled.
    EXPECT_EQ(store->Deliver("hints_3"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(controller->granted, std::vector<std::string>{"hints_3"});
    EXPECT_EQ(events, (std::vector<std::string>{"initialized:not yet", "start:hints_3", "succeed:hints_3:1"}));
    // The same count, 1, appears in the success event and in the saved dictionary.
    EXPECT_EQ(DictionaryJson::Write(manager->SaveToDictionary()), R"({"Counter":1})");
}

TEST_F(BillingTest, StoreFailureReportsTheStoreIdAndReason) {
    store->Ready(store);
    manager->BuyProduct("hints_1");
    store->Fail("hints_1", PurchaseFailureReason::UserCancelled);
    // The failure carries the store's own prefixed id, while the other events use the short
    // product id. A listener that compares ids has to allow for both forms.
    EXPECT_EQ(events.back(), "failed:com.hexfit.hints_1:UserCancelled");
    EXPECT_TRUE(controller->granted.empty());
    EXPECT_EQ(manager->PurchasesCounter(), 0);
}

TEST_F(BillingTest, UnknownOrUnpurchasableProductOnlyLogs) {
    // The false makes this product known to the store but not purchasable, the second of the two
    // cases. It is added before Ready, when the store's products are taken over.
    store->Add("hints_2", "1,99 €", false);
    store->Ready(store);
    events.clear();
    manager->BuyProduct("hints_9");
    manager->BuyProduct("hints_2");
    EXPECT_TRUE(log.HasInfo("Product 'hints_9' is null or not available to purchase"));
    EXPECT_TRUE(log.HasInfo("Product 'hints_2' is null or not available to purchase"));
    EXPECT_TRUE(store->purchasesStarted.empty());
    // Both attempts announce a start and then nothing more, neither success nor failure. A
    // listener that shows a waiting state on start gets no closing event in this case.
    EXPECT_EQ(events, (std::vector<std::string>{"start:hints_9", "start:hints_2"}));
}

TEST_F(BillingTest, PricesComeFromTheStoreOnceReady) {
    EXPECT_EQ(manager->GetProductLocalizedPriceString("hints_1"), "---");
    EXPECT_FALSE(manager->IsProductAvailable("hints_1"));
    store->Ready(store);
    EXPECT_EQ(manager->GetProductLocalizedPriceString("hints_1"), "0,99 €");
    EXPECT_EQ(manager->GetProductLocalizedTitle("hints_3"), "hints_3 title");
    EXPECT_TRUE(manager->IsProductAvailable("hints_3"));
    // A product the store does not know gets the same fallback text as before the store was ready,
    // but now with an error in the log.
    EXPECT_EQ(manager->GetProductLocalizedPriceString("hints_5"), "---");
    EXPECT_TRUE(log.HasError("Product not found: hints_5"));
}

TEST_F(BillingTest, CounterLoadsAndAMissingDictionaryKeepsIt) {
    const SaveDictionary saved = *DictionaryJson::Read(R"({"Counter":4})");
    manager->LoadFromDictionary(&saved);
    // Null is logged and leaves the count at 4, so the next delivery reports 4 + 1 = 5. Had it
    // reset the counter, the event would say 1.
    manager->LoadFromDictionary(nullptr);
    EXPECT_TRUE(log.HasError("[BillingManager]. data is null"));
    store->Ready(store);
    manager->BuyProduct("hints_1");
    store->Deliver("hints_1");
    EXPECT_EQ(events.back(), "succeed:hints_1:5");
}

TEST_F(BillingTest, RestoreOutsideMobileStoresIsRefused) {
    manager->RestorePurchases();
    EXPECT_TRUE(log.HasInfo("[BillingManager]. Billing is not initialized"));
    store->Ready(store);
    // With the store ready, the restore does begin and is then turned down because of the
    // platform. The expected line names that platform, so this check depends on where the tests
    // run.
    manager->RestorePurchases();
    EXPECT_TRUE(log.HasInfo("[BillingManager]. Start restore purchases"));
    EXPECT_TRUE(log.HasInfo("RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"));
}

TEST(BillingWithoutStore, DesktopStoreWithoutPackageAnswersNotInitialized) {
    engine::HeadlessHost host;
    LogWatch log;
    EngineLogForwarder logger;
    engine::GameObject& root = engine::GameObject::Create("Billing");
    auto& manager = root.AddComponent<BillingManager>();
    // No store is passed in, so the component uses its own desktop default. The localisation and
    // network arguments to Init are null as well, and the purchase still gets as far as the check
    // that the store is initialised.
    auto& store = engine::GameObject::Create("Store", &root).AddComponent<StoreBilling>();
    manager.SetBillings({&store});
    std::vector<std::string> reasons;
    manager.PurchaseFailedEvent.Subscribe(&reasons, 1,
                                          [&](const std::string&, const std::string& r) { reasons.push_back(r); });
    host.Step();
    manager.Init(&logger, nullptr, nullptr, "---");
    host.Step();
    manager.BuyProduct("hints_1");
    EXPECT_EQ(reasons, std::vector<std::string>{"Billing is not initialized"});
    EXPECT_EQ(manager.GetProductLocalizedPriceString("hints_1"), "---");
}

TEST(BillingWithoutStore, NoAvailableServiceFallsBackToTheEmptyStore) {
    engine::HeadlessHost host;
    LogWatch log;
    EngineLogForwarder logger;
    engine::GameObject& root = engine::GameObject::Create("Billing");
    auto& manager = root.AddComponent<BillingManager>();
    int initialized = 0;
    manager.InitializedEvent.Subscribe(&initialized, 1, [&] { ++initialized; });
    host.Step();
    // No billing services were set, so Init creates an empty store and an empty product controller
    // as objects of their own, which the two lookups below find by name.
    manager.Init(&logger, nullptr, nullptr, "---");
    ASSERT_NE(host.Find("Empty Billing"), nullptr);
    ASSERT_NE(host.Find("Empty Product Controller"), nullptr);
    // The ready event comes once the new store has had a step to start in. After that any id
    // counts as available, but its title is still the fallback text.
    host.Step();
    EXPECT_EQ(initialized, 1) << "the empty store is ready when it starts";
    EXPECT_TRUE(manager.IsProductAvailable("anything"));
    EXPECT_EQ(manager.GetProductLocalizedTitle("anything"), "---");
}

TEST(BillingHelperTest, HintPacksAndTheirCounts) {
    LogWatch log;
    const std::vector<int> expected{20, 45, 100, 220, 500};
    // Goes from index to product id and from id to count, so the two tables must agree: index 0
    // gives 20 hints and index 4 gives 500. Index 5 is the first one out of range and yields an
    // empty id and a log line.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(BillingHelper::GetHintsCount(BillingHelper::GetHintsProductId(i)), expected[static_cast<size_t>(i)]);
    EXPECT_EQ(BillingHelper::GetHintsProductId(5), "");
    EXPECT_TRUE(log.Has("Not valid hint index '5'"));
    // A valid product that is not a hint pack gives 0 and a log line, so callers can add the
    // result without a special case.
    EXPECT_EQ(BillingHelper::GetHintsCount("starter_pack"), 0);
    EXPECT_TRUE(log.Has("Not valid product id 'starter_pack'"));
}

}  // namespace
