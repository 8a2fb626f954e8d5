// The shop as the player sees it: five hint packs with their counts and the store's prices ("---" before the
// store is ready), and a pack button that starts that purchase and closes the shop.
#include <gtest/gtest.h>

#include "dialogs/DialogController.h"
#include "dialogs/DialogLayer.h"
#include "engine/Button.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "screens/DialogTable.h"
#include "screens/shop/ShopDialog.h"
#include "services/PlatformTestSupport.h"
#include "services/StoreTestSupport.h"
#include "services/store/BillingManager.h"
#include "services/store/StoreBilling.h"

using namespace services;

namespace {

using platform_test::FakeStore;

// Fixture that builds a headless game holding just the shop dialog, a billing manager and a fake
// store with five products. The store is filled but not made ready, so each test decides whether
// to call Ready on it before the shop opens.
class ShopDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        ASSERT_TRUE(host.Ok());
        controller = &ui::BuildDialogLayer();
        RegisterGameDialogs(*controller, {DialogType::Shop});
        engine::GameObject& billingObject = engine::GameObject::Create("Billing");
        billing = &billingObject.AddComponent<BillingManager>();
        // The billing component sits on a child of the billing object and shares the fake store
        // with the fixture, so a test can drive the store and inspect it afterwards.
        auto& storeBilling = engine::GameObject::Create("Store", &billingObject).AddComponent<StoreBilling>(store);
        billing->SetBillings({&storeBilling});
        // Records the id of each purchase the manager announces, so a test can compare it with
        // what the store itself was asked for.
        billing->StartPurchaseEvent.Subscribe(this, 1, [this](const std::string& id) { started.push_back(id); });
        const char* prices[] = {"0,99 €", "1,99 €", "3,99 €", "7,99 €", "14,99 €"};
        // Product ids count from one while the price array counts from zero: i = 2 adds "hints_3"
        // at "3,99 €".
        for (int i = 0; i < 5; ++i) store->Add("hints_" + std::to_string(i + 1), prices[i]);
        host.Step();
        billing->Init(&logger, nullptr, nullptr, "---");
    }

    // Shows the shop and runs the game for 0.4 seconds before handing it back. The result can be
    // null when no shop came up, so callers assert on it first.
    ShopDialog* Open() {
        controller->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
        host.StepSeconds(0.4);
        return ShopDialog::Instance();
    }

    // A text object that no longer exists becomes "<gone>", so the comparison fails with a
    // readable list instead of dereferencing null.
    static std::vector<std::string> Texts(const std::vector<engine::Ref<engine::Text>>& texts) {
        std::vector<std::string> out;
        for (const auto& text : texts) out.push_back(text ? text->GetText() : "<gone>");
        return out;
    }

    // A small frame keeps the software drawing cheap; nothing here looks at pixels.
    engine::HeadlessHost host{"", 90, 160};
    platform_test::EngineLogForwarder logger;
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    DialogController* controller = nullptr;
    BillingManager* billing = nullptr;
    std::vector<std::string> started;
};

TEST_F(ShopDialogTest, ShowsFivePacksWithDashesBeforeTheStoreIsReady) {
    ShopDialog* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Texts(shop->numHintTexts), (std::vector<std::string>{"20", "45", "100", "220", "500"}));
    // SetUp passed "---" to the billing manager as its placeholder, and Ready is not called here,
    // so all five prices must still show it.
    EXPECT_EQ(Texts(shop->priceTexts), std::vector<std::string>(5, "---"));
}

TEST_F(ShopDialogTest, ShowsTheStorePricesOnceReady) {
    // The store is made ready before the shop opens, so this covers prices that are already known
    // when the dialog appears.
    store->Ready(store);
    ShopDialog* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Texts(shop->priceTexts), (std::vector<std::string>{"0,99 €", "1,99 €", "3,99 €", "7,99 €", "14,99 €"}));
}

TEST_F(ShopDialogTest, PackButtonBuysThatPackAndCloses) {
    store->Ready(store);
    ShopDialog* shop = Open();
    ASSERT_NE(shop, nullptr);
    engine::GameObject* pack = shop->gameObject().FindChild("Pack3");
    ASSERT_NE(pack, nullptr);
    pack->FindChild("BuyButton")->GetComponent<engine::Button>()->Click();
    // The same id is checked at both ends: the manager's event and the store's own list. One entry
    // in each also rules out a purchase started twice by a single click.
    EXPECT_EQ(started, std::vector<std::string>{"hints_3"});
    EXPECT_EQ(store->purchasesStarted, std::vector<std::string>{"hints_3"});
    // Read straight after the click, before any time passes; the closing is checked only after
    // another half second of game time.
    EXPECT_TRUE(shop->IsBuyStarted);
    host.StepSeconds(0.5);
    EXPECT_FALSE(controller->IsDialogShowing(DialogType::Shop));
}

TEST_F(ShopDialogTest, ReopeningClearsTheBuyMark) {
    ShopDialog* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->OnBuyProduct(0);
    host.StepSeconds(0.5);
    // The mark must be gone on the second opening, whether or not the dialog object is the same
    // one as before.
    shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->IsBuyStarted);
}

}  // namespace

namespace {

// The y axis points up, so top is larger than bottom.
struct Box {
    float left, bottom, right, top;
};

// An object's rectangle in the panel's units.
Box BoxIn(const engine::GameObject& o, const engine::GameObject& panel) {
    // The position is taken as the rectangle's centre, with half the size on each side: centre
    // (10, 20) and size 40 by 30 give left -10, bottom 5, right 30, top 35.
    const engine::Vec3 c = panel.InverseTransformPoint(o.WorldPosition());
    const engine::Vec2 size = o.RectSize();
    return {c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2};
}

// The "Popular" and "Best value" tags stay inside their own pack's row, and the packs begin right under the
// title ribbon, with no empty band between.
TEST_F(ShopDialogTest, TagsStayInTheirRowsAndThePacksStartUnderTheTitle) {
    ShopDialog* shop = Open();
    ASSERT_NE(shop, nullptr);
    const engine::GameObject& panel = *shop->gameObject().FindChild("Panel");
    int tags = 0;
    for (int i = 1; i <= 5; ++i) {
        const engine::GameObject* row = panel.FindChild("Pack" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        const engine::GameObject* tag = row->FindChild("Tag");
        // Packs without a tag are skipped here, and the count after the loop makes sure that
        // exactly two had one.
        if (!tag) continue;
        ++tags;
        const Box r = BoxIn(*row, panel), t = BoxIn(*tag, panel);
        // Half a unit of overshoot is tolerated at the top edge, but none at the bottom.
        EXPECT_LE(t.top, r.top + 0.5f) << "pack " << i << "'s tag reaches into the row above";
        EXPECT_GE(t.bottom, r.bottom);
        const Box b = BoxIn(*row->FindChild("BuyButton"), panel);
        EXPECT_GT(b.top, t.bottom) << "the tag sits on its button";
        EXPECT_GE(b.bottom, r.bottom);
    }
    EXPECT_EQ(tags, 2);
    const Box ribbon = BoxIn(*panel.FindChild("Ribbon"), panel);
    const Box first = BoxIn(*panel.FindChild("Pack1"), panel);
    EXPECT_LT(first.top, ribbon.bottom);
    // With the ribbon's bottom at 400, a first pack whose top is at 380 leaves a gap of 20 and
    // passes, while one at 365 leaves 35 and fails.
    EXPECT_LT(ribbon.bottom - first.top, 30.0f) << "an empty band under the title";
}

}  // namespace
