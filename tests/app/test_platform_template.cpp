// The platform services as the application template builds them on the desktop: no ad network or
// store client, so the ads fall back to the empty service and the store never becomes ready (and says
// so); nobody is signed in and the cloud save stays inactive. The development aids replace
// both with the placeholder video and the confirming store.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/ApplicationTemplate.h"
#include "app/PlatformServicesTemplate.h"
#include "dialogs/DialogController.h"
#include "dialogs/Toast.h"
#include "dialogs/UiLayers.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/progression/GameManager.h"
#include "game/progression/OfferManager.h"
#include "rules/save/DictionaryJson.h"
#include "screens/DialogTable.h"
#include "screens/shop/ShopDialog.h"
#include "services/ads/AdManager.h"
#include "services/ads/DevAdsService.h"
#include "services/ads/EmptyAdService.h"
#include "services/core/Initializer.h"
#include "services/localization/Localization.h"
#include "services/saving/CloudManager.h"
#include "services/saving/GameSavingLogic.h"
#include "services/social/NativeSocialManager.h"
#include "services/store/BillingManager.h"
#include "services/store/DevStoreBilling.h"
#include "services/store/StoreBilling.h"
#include "support/LoopbackAddresses.h"
#include "support/StoredSave.h"

using namespace services;

namespace {

// Each test starts the game's services in a headless host and watches what the player would meet:
// callbacks, toasts, dialogs, hint counts and the stored save. SetUp only registers the scene, and
// Start loads it, adds the chosen development aids and runs the first frames, so whatever must
// exist before start-up, such as a stored language, is written between the two. The services are
// then reached through their Instance accessors, and time moves only when a test steps the host.
// Two derived fixtures repeat a shop test, one for each language and one with and without a
// purchase.
class PlatformTemplate : public ::testing::Test {
protected:
    // The tests share one process but each has its own host, so the initializer is reset before a
    // scene places it again. The scene's lambda is run by the load in Start, not here.
    void SetUp() override {
        engine::Log::SetQuiet(true);
        ASSERT_TRUE(host.Ok());
        Initializer::ResetForNewRuntime();
        // Every game scene has the interface layers; the toast carries the services' messages.
        host.Rt().RegisterScene(0, "Home", [] {
            app::PlaceInitializer();
            RegisterGameDialogs(ui::BuildUiLayers(), {DialogType::Shop});
        });
    }
    void Start(const app::AppOptions& options = {}) {
        host.Rt().LoadSceneNow(0);
        // The aids come after the scene load, which places the initializer, and before the first
        // frames, so the services start up with them already there.
        app::AddDevelopmentAids(options);
        host.Step(2);
        ASSERT_NE(GameManager::Instance(), nullptr);
        ASSERT_TRUE(GameManager::Instance()->IsInitialized());
    }

    // With nothing stored yet this gives an empty dictionary, so a caller sees a missing key
    // rather than a missing save.
    SaveDictionary StoredSave() { return testsupport::StoredSave(host.Rt().Prefs()).value_or(SaveDictionary{}); }

    // Runs 0.4 s of frames after the request, so callers get a dialog that has had time to open.
    // They still check the pointer for null before using it.
    ShopDialog* OpenShop() {
        DialogController::Instance()->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
        host.StepSeconds(0.4);
        return ShopDialog::Instance();
    }

    // No toast object reads as an empty message, which fails a comparison with a real text instead
    // of crashing.
    static std::string Toasted() { return Toast::Instance() ? Toast::Instance()->CurrentMessage() : std::string(); }
    static std::string Localized(const char* key) { return Localization::Instance()->LocalizeText(key); }

    // A small frame keeps the software drawing cheap; nothing here looks at pixels.
    const testsupport::LoopbackAddresses loopback;
    // Declared after the loopback addresses, so it is built after them and destroyed before them:
    // they are in place for the host's whole life.
    engine::HeadlessHost host{"", 90, 160};
};

TEST_F(PlatformTemplate, DesktopHasNoVideoAndSaysSo) {
    Start();
    AdManager* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->IsInitialized());
    ASSERT_EQ(ads->ActiveServices().size(), 1u);
    EXPECT_NE(dynamic_cast<EmptyAdService*>(ads->ActiveServices()[0]), nullptr);
    EXPECT_FALSE(ads->IsVideoLoaded());
    bool failed = false;
    // The failure callback has to run inside this call, since the flag is checked with no frame
    // stepped in between. The reward callback fails the test if it is ever run.
    ads->ShowVideo(
        "HintAds", [] { FAIL() << "no video can reward on the desktop"; }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(Toasted(), Localized("Standard/AdIsNotLoaded"));
}

// The desktop has no store: in every language the shop says so before any tap, and a purchase asked for
// anyway fails with its reason translated.
class DesktopShop : public PlatformTemplate, public ::testing::WithParamInterface<const char*> {};

TEST_P(DesktopShop, SaysItCannotSellBeforeAnyTapAndTranslatesTheReason) {
    const std::string language = GetParam();
    // Stored before Start so that the services find it as they come up. The check of the current
    // language code below makes sure it was taken, otherwise every later comparison would be made
    // in the wrong language.
    host.Rt().Prefs().SetString(Localization::SAVE_KEY, language);
    Start();
    BillingManager* billing = BillingManager::Instance();
    ASSERT_NE(billing, nullptr);
    EXPECT_NE(dynamic_cast<StoreBilling*>(billing->ActiveBilling()), nullptr);
    EXPECT_FALSE(billing->CanSell());
    ASSERT_EQ(Localization::Instance()->CurrentLanguageCode(), language);

    ShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->ShowsStoreUnavailable());
    ASSERT_EQ(shop->unavailableLines.size(), 5u);
    const std::string line = Localized("Shop/StoreUnavailable");
    // An empty line or one made only of question marks gives npos here. The comparison in the loop
    // could not tell, as both of its sides would hold the same useless text.
    EXPECT_NE(line.find_first_not_of("?"), std::string::npos);
    for (auto& entry : shop->unavailableLines) {
        ASSERT_TRUE(entry && entry->ActiveInHierarchy());
        EXPECT_EQ(entry->GetComponent<engine::Text>()->GetText(), line);
    }
    // A null entry passes as well as a hidden one; only a buy part that is active in the hierarchy
    // fails.
    for (auto& part : shop->buyParts) EXPECT_FALSE(part && part->ActiveInHierarchy());
    shop->Close();
    host.StepSeconds(0.4);

    std::string reason;
    {
        // The subscription is held for this block only, and the purchase is asked for inside it.
        // The reason is checked straight after, so the event must fire during BuyProduct.
        const engine::Subscription failed =
            billing->PurchaseFailedEvent.Connect([&](const std::string&, const std::string& r) { reason = r; });
        billing->BuyProduct("hints_1");
    }
    // The event carries the same English reason in every language. Translation happens on the way
    // to the toast, whose expected text is built from two entries: the failure sentence with the
    // translated reason put into it.
    EXPECT_EQ(reason, "Billing is not initialized");
    host.Step();
    EXPECT_EQ(Toasted(),
              fmt::format(fmt::runtime(Localized("Standard/PurchaseIsFailed")), Localized("Store/Fail/NotReady")));
    // The raw reason contains the word Billing, so finding it in another language's toast would
    // mean that the untranslated text got through.
    if (language != "en") {
        EXPECT_EQ(Toasted().find("Billing"), std::string::npos) << Toasted();
    }
}

INSTANTIATE_TEST_SUITE_P(PlatformTemplate, DesktopShop, ::testing::Values("en", "ru", "de", "es", "it", "zh"));

TEST_F(PlatformTemplate, DesktopStorePushesNoOfferAtThePlayer) {
    Start();
    GameManager& game = *GameManager::Instance();
    OfferManager& offers = *OfferManager::Instance();
    // Enough levels for the keys offer and no hints for the starter pack.
    for (int i = 0; i < 30; ++i) game.IncMapsFinishedCount();
    // Adding the negative of the current count brings it to exactly zero, whatever number the game
    // starts with.
    game.IncHintsCount(-game.HintsCount());
    offers.OnLevelsSceneOpened();
    ShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    shop->Close();
    // Waits half a second beyond the offer delay, so an offer that was merely pending would have
    // appeared by now and the checks below cannot pass too early.
    host.StepSeconds(OfferManager::SHOW_DELAY + 0.5);
    EXPECT_TRUE(offers.OfferSaves.empty()) << "no offer starts, so none runs out unseen either";
    EXPECT_FALSE(DialogController::Instance()->IsDialogShowing());
}

TEST_F(PlatformTemplate, DesktopIsNotSignedInAndNeverUploads) {
    Start();
    NativeSocialManager* social = NativeSocialManager::Instance();
    ASSERT_NE(social, nullptr);
    EXPECT_FALSE(social->IsSignedIn());
    EXPECT_FALSE(social->IsCloudDataLoaded());
    ASSERT_NE(CloudManager::Instance(), nullptr);
    EXPECT_FALSE(CloudManager::Instance()->IsAuthenticated());
    // The leaderboard asks for a sign-in, which fails again; nothing is shown as if signed in.
    CloudManager::Instance()->ShowLeaderboard();
    EXPECT_FALSE(social->IsSignedIn());
    EXPECT_TRUE(social->gameObject().IsPersistent());
    EXPECT_TRUE(CloudManager::Instance()->gameObject().IsPersistent());
}

TEST_F(PlatformTemplate, DevelopmentStorePurchaseAddsHintsAndSavesTheCounter) {
    app::AppOptions options;
    options.devStore = true;
    Start(options);
    GameManager& game = *GameManager::Instance();
    const int hintsBefore = game.HintsCount();
    BillingManager::Instance()->BuyProduct("hints_3");
    // BuyProduct only brings up this overlay; the hints are credited once its deliver button is
    // clicked.
    engine::GameObject* overlay = host.Find("DevelopmentStore");
    ASSERT_NE(overlay, nullptr);
    overlay->FindChild("DeliverButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(game.HintsCount(), hintsBefore + 100);
    // Read back with no frame stepped after the click, so the delivery itself must have written
    // the save. One purchase leaves the counter at 1.
    const SaveDictionary saved = StoredSave();
    EXPECT_EQ(DictionaryJson::Write(saved["Billing"]), R"({"Counter":1})");
}

TEST_F(PlatformTemplate, DevelopmentVideoRewardsThroughTheGame) {
    app::AppOptions options;
    options.devAds = true;
    Start(options);
    AdManager* ads = AdManager::Instance();
    ASSERT_TRUE(ads->IsVideoLoaded());
    bool rewarded = false;
    ads->ShowVideo("HintAds", [&] { rewarded = true; }, {});
    ASSERT_NE(host.Find("DevelopmentVideo"), nullptr);
    host.Find("DevelopmentVideo")->FindChild("WatchToEndButton")->GetComponent<engine::Button>()->Click();
    // The reward is looked for only after a frame has followed the click. The video must also be
    // counted exactly once in the game's total.
    host.Step();
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(GameManager::Instance()->TotalAdsCount(), 1);
}

TEST_F(PlatformTemplate, ShopPackBoughtInTheDevelopmentStoreCreditsItsHints) {
    app::AppOptions options;
    options.devStore = true;
    Start(options);
    GameManager& game = *GameManager::Instance();
    const int hintsBefore = game.HintsCount();
    ShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->priceTexts.size(), 5u);
    EXPECT_EQ(shop->priceTexts[1]->GetText(), DevStoreBilling::PRICE_TEXT);
    shop->gameObject().FindChild("Pack2")->FindChild("BuyButton")->GetComponent<engine::Button>()->Click();
    // By the end of this wait the shop has closed itself while the store overlay is still open, so
    // the delivery below reaches the game with no shop on screen.
    host.StepSeconds(0.5);
    EXPECT_FALSE(DialogController::Instance()->IsDialogShowing(DialogType::Shop));
    engine::GameObject* overlay = host.Find("DevelopmentStore");
    ASSERT_NE(overlay, nullptr);
    overlay->FindChild("DeliverButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(game.HintsCount(), hintsBefore + 45);
}

// Leaving the shop empty-handed with no hints left is when the starter pack is offered; a purchase
// started from the shop is not interrupted by one.
class ShopClosing : public PlatformTemplate, public ::testing::WithParamInterface<bool> {};

TEST_P(ShopClosing, OffersTheStarterPackOnlyWithoutAPurchase) {
    const bool buy = GetParam();
    app::AppOptions options;
    options.devStore = true;  // a store that sells: the desktop's own pushes no offer
    Start(options);
    GameManager& game = *GameManager::Instance();
    game.IncHintsCount(-game.HintsCount());
    ShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Nothing clicks the deliver button in the purchase branch, so the hints stay at zero either
    // way. The started purchase alone accounts for the different outcome.
    if (buy)
        shop->OnBuyProduct(0);
    else
        shop->Close();
    host.StepSeconds(OfferManager::SHOW_DELAY + 0.2);
    ASSERT_NE(OfferManager::Instance(), nullptr);
    // Closing the shop (buy is false) expects an active starter pack offer, and a started purchase
    // (buy is true) expects none.
    EXPECT_EQ(OfferManager::Instance()->IsOfferActivated(OfferType::StarterPack), !buy);
}

// The lambda gives the two runs readable names in place of the indexes 0 and 1.
INSTANTIATE_TEST_SUITE_P(PlatformTemplate, ShopClosing, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PurchaseStarted" : "ClosedEmptyHanded"; });

}  // namespace
