// The offers on a running game: a starter pack starting on the level-selection screen with its popup, the
// countdown on the once-a-second tick and across time away, the purchase through the store's product
// controller, the second pack's title, the shop path and the save.
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "game/progression/BillingProductController.h"
#include "game/progression/KeysOfferPopup.h"
#include "game/progression/OffersPanel.h"
#include "game/progression/StarterPackPopup.h"
#include "screens/RetentionTestSupport.h"

using namespace services;

namespace {

using retentiontest::RetentionFixture;

class OffersTest : public ::testing::Test, public RetentionFixture {
protected:
    OfferManager& Offers() { return *OfferManager::Instance(); }

    // A player with this many level rewards paid and hints left.
    void SetPlayer(GameManager& game, int32_t finished, int32_t hints) {
        for (int32_t i = game.MapsFinishedCount(); i < finished; ++i) game.IncMapsFinishedCount();
        game.IncHintsCount(hints - game.HintsCount());
    }

    OffersPanel& PlaceOffersPanel() {
        engine::Runtime::BuildBatch batch;
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.localScale = {0.01f, 0.01f, 1};
        canvas.size = {720, 1280};
        return OffersPanel::Create(canvas, {0, 0});
    }

    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
};

}  // namespace

TEST_F(OffersTest, TheStarterPackStartsOnTheLevelsScreenAndOpensItsPopup) {
    GameManager& game = StartGame();
    int activated = 0;
    Offers().OfferActivatedEvent.Subscribe(this, 1, [&] { ++activated; });
    SetPlayer(game, 13, 0);

    Offers().OnLevelsSceneOpened();
    host.Step();
    ASSERT_NE(Offers().GetOfferSaveData(OfferType::StarterPack), nullptr);
    EXPECT_EQ(Offers().GetOfferLeftTime(OfferType::StarterPack), 24 * 3600);
    EXPECT_EQ(activated, 1);
    ASSERT_NE(Offers().ActiveOfferPreset, nullptr);
    EXPECT_EQ(Offers().ActiveOfferPreset->ProductId, "starter_pack");

    auto* popup = dynamic_cast<StarterPackPopup*>(FrontDialog());
    ASSERT_NE(popup, nullptr) << "the starter pack's popup is in front";
    EXPECT_EQ(TextOf(popup->titleText), "Starter Pack");
    EXPECT_EQ(TextOf(popup->hintsText), "x15");
    EXPECT_EQ(TextOf(popup->keysText), "x200");
    EXPECT_EQ(TextOf(popup->countdown.label), "24:00:00");
    EXPECT_EQ(TextOf(popup->priceText), "---") << "no store in this run";

    // The popup counts down on the once-a-second tick (its first tick came with the game's first frame).
    host.StepSeconds(2.05);
    EXPECT_EQ(Offers().GetOfferLeftTime(OfferType::StarterPack), 24 * 3600 - 2);
    EXPECT_EQ(TextOf(popup->countdown.label), "23:59:58");

    // A second visit starts nothing more while the pack runs.
    Offers().OnLevelsSceneOpened();
    SetPlayer(game, 40, 0);
    Offers().OnLevelsSceneOpened();
    EXPECT_EQ(Offers().OfferSaves.size(), 1u);
    EXPECT_EQ(activated, 1);
}

TEST_F(OffersTest, AnHourAwayEndsARunningOfferAndItsButtonHides) {
    GameManager& game = StartGame();
    SetPlayer(game, 22, 1);
    Offers().OnLevelsSceneOpened();
    host.Step();
    ASSERT_TRUE(Offers().IsOfferActivated(OfferType::KeysOffer)) << "22 levels: the keys offer, hints or not";
    auto* popup = dynamic_cast<KeysOfferPopup*>(FrontDialog());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->keysText), "x500");

    OffersPanel& panel = PlaceOffersPanel();
    host.Step();
    ASSERT_TRUE(panel.IsShown());
    ASSERT_TRUE(panel.button->ActiveSelf());

    Offers().OfferSaves[0].LeftTime = 10;
    SpendTimeAway(3600);
    const OfferSaveData* record = Offers().GetOfferSaveData(OfferType::KeysOffer);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsFinished);
    EXPECT_LE(record->LeftTime, 10 - 3600);
    host.Step();
    EXPECT_FALSE(panel.button->ActiveSelf()) << "the button hides on its next frame";
    EXPECT_FALSE(Offers().HasUnfinishedOffer());
    // The open popup shows the time run out, never a time below zero.
    EXPECT_EQ(TextOf(popup->countdown.label), "00");

    // The saved game holds the finished record, and a new run keeps it finished.
    const SaveDictionary saved = StoredSave();
    ASSERT_TRUE(saved.contains("offers"));
    EXPECT_EQ(saved["offers"]["Offers"][0]["OfferType"], 2);
    EXPECT_EQ(saved["offers"]["Offers"][0]["IsFinished"], 1);
    RestartGame();
    ASSERT_NE(Offers().GetOfferSaveData(OfferType::KeysOffer), nullptr);
    EXPECT_TRUE(Offers().IsOfferFinished(OfferType::KeysOffer));
    EXPECT_EQ(Offers().ActiveOfferPreset, nullptr) << "nothing runs at start";
}

TEST_F(OffersTest, BuyingTheStarterPackCreditsItClosesThePopupAndHidesTheButton) {
    GameManager& game = StartGame();
    SetPlayer(game, 13, 0);
    OffersPanel& panel = PlaceOffersPanel();
    Offers().OnLevelsSceneOpened();
    host.Step();
    ASSERT_TRUE(panel.IsShown());
    auto* popup = dynamic_cast<StarterPackPopup*>(FrontDialog());
    ASSERT_NE(popup, nullptr);
    engine::Ref<StarterPackPopup> popupRef(popup);

    const int32_t keys = game.Chest().Tokens();
    const int32_t expaX2 = game.Player().ExpaX2Count();
    const int32_t tokensX2 = game.Player().TokensX2Count();
    int hintsBought = 0, tokensBought = 0;
    {
        const engine::Subscription hints = GameManager::HintsBuyedByPurchaseEvent.Connect([&] { ++hintsBought; });
        const engine::Subscription tokens = GameManager::TokensBoughtEvent.Connect([&] { ++tokensBought; });
        // What the store does after a successful purchase of the product.
        BillingProductController store;
        store.ApplyRewardToPlayer("starter_pack");
    }

    EXPECT_EQ(game.HintsCount(), 15);
    EXPECT_EQ(game.Chest().Tokens(), keys + 200);
    EXPECT_EQ(game.Player().ExpaX2Count(), expaX2 + 5);
    EXPECT_EQ(game.Player().TokensX2Count(), tokensX2 + 5);
    EXPECT_EQ(hintsBought, 1);
    EXPECT_EQ(tokensBought, 1);
    EXPECT_TRUE(Offers().IsOfferFinished(OfferType::StarterPack));

    host.StepSeconds(1);
    EXPECT_FALSE(popupRef) << "the purchase closed the popup";
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(panel.button->ActiveSelf());

    // A bought pack counts as finished: the second pack can start later, titled with its number.
    SetPlayer(game, 30, 0);
    Offers().OnLevelsSceneOpened();
    host.Step();
    ASSERT_TRUE(Offers().IsOfferActivated(OfferType::StarterPack2));
    auto* second = dynamic_cast<StarterPackPopup*>(FrontDialog());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TextOf(second->titleText), "Starter Pack 2");
    EXPECT_EQ(TextOf(second->hintsText), "x30");
    EXPECT_TRUE(panel.IsShown());
}

TEST_F(OffersTest, TheShopPathStartsAStarterPackHalfASecondLater) {
    GameManager& game = StartGame();
    SetPlayer(game, 0, 0);

    // A purchase started from the shop: nothing.
    Offers().OnShopClosed(true);
    host.StepSeconds(1);
    EXPECT_TRUE(Offers().OfferSaves.empty());

    Offers().OnShopClosed(false);
    host.StepSeconds(0.3);
    EXPECT_TRUE(Offers().OfferSaves.empty()) << "not before the wait";
    host.StepSeconds(0.4);
    ASSERT_TRUE(Offers().IsOfferActivated(OfferType::StarterPack)) << "no levels needed on this path";
    EXPECT_NE(dynamic_cast<StarterPackPopup*>(FrontDialog()), nullptr);

    // While it runs the shop starts nothing else.
    Offers().OfferSaves[0].LeftTime = 5;
    Offers().OnShopClosed(false);
    host.StepSeconds(1);
    EXPECT_EQ(Offers().OfferSaves.size(), 1u);
}

TEST_F(OffersTest, ARunningOfferOpensHalfASecondAfterTheStartOncePerRun) {
    GameManager& game = StartGame();
    SetPlayer(game, 22, 3);
    Offers().OnLevelsSceneOpened();
    host.Step();
    ASSERT_NE(dynamic_cast<KeysOfferPopup*>(FrontDialog()), nullptr);
    FrontDialog()->Close();
    host.StepSeconds(1);
    ASSERT_EQ(FrontDialog(), nullptr);

    // The next run, with a store that is ready at once: the keys offer is still running and shows itself.
    RestartGame(retentiontest::GameSetup{nullptr, true, false, true});
    EXPECT_EQ(FrontDialog(), nullptr) << "not before the wait";
    host.StepSeconds(0.6);
    ASSERT_NE(dynamic_cast<KeysOfferPopup*>(FrontDialog()), nullptr);
    EXPECT_EQ(TextOf(dynamic_cast<KeysOfferPopup*>(FrontDialog())->priceText), DevStoreBilling::PRICE_TEXT);
    FrontDialog()->Close();
    host.StepSeconds(1);
    Offers().OnLevelsSceneOpened();
    host.StepSeconds(1);
    EXPECT_EQ(FrontDialog(), nullptr) << "once per run; a running offer starts nothing else either";
}

// Away longer than the running offer had left: the start-up correction finishes it, and it never opens,
// whether the trusted time answers at once or a second late (network time).
class ExpiredOfferAtStart : public OffersTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExpiredOfferAtStart, NeverOpens) {
    GameManager& game = StartGame();
    SetPlayer(game, 22, 3);
    Offers().OnLevelsSceneOpened();
    host.Step();
    ASSERT_NE(dynamic_cast<KeysOfferPopup*>(FrontDialog()), nullptr);
    FrontDialog()->Close();
    host.StepSeconds(1);
    Offers().OfferSaves[0].LeftTime = 10;
    game.SaveGameFull();

    trustedSeconds += 3600;
    trustedTimeFrames = GetParam();
    RestartGame(retentiontest::GameSetup{nullptr, true, false, true});
    host.StepSeconds(2);
    EXPECT_TRUE(Offers().IsOfferFinished(OfferType::KeysOffer));
    EXPECT_EQ(FrontDialog(), nullptr) << "a finished offer never opens";
    Offers().OpenActiveOffer();
    host.Step(2);
    EXPECT_EQ(FrontDialog(), nullptr) << "not even when asked to";
}

INSTANTIATE_TEST_SUITE_P(OffersTest, ExpiredOfferAtStart, ::testing::Values(0, 60),
                         [](const auto& info) { return info.param ? "TrustedTimeLate" : "TrustedTimeAtOnce"; });

TEST_F(OffersTest, MissingPresetsAreLoggedAndChangeNothing) {
    StartGame();
    Offers().OfferPresets.clear();
    Offers().ActivateOffer(OfferType::KeysOffer);
    EXPECT_TRUE(log.HasError("OfferPreset 'KeysOffer' not found"));
    EXPECT_TRUE(Offers().OfferSaves.empty());
    Offers().DeactivateOffer(OfferType::StarterPack);
    EXPECT_TRUE(log.HasError("offerSaveData 'StarterPack' not found"));
    Offers().OpenActiveOffer();
    EXPECT_TRUE(log.HasError("ActiveOfferPreset is null"));
    EXPECT_EQ(FrontDialog(), nullptr);
}

TEST_F(OffersTest, APopupWithoutARunningPackLogsAndClosesItself) {
    StartGame();
    DialogController::Instance()->ShowDialog(DialogType::StarterPack, DialogShow::REPLACE_CURRENT);
    host.Step(3);
    EXPECT_TRUE(log.HasError("ActiveStarterPackPreset is null"));
    host.StepSeconds(1);
    EXPECT_EQ(FrontDialog(), nullptr);
    EXPECT_EQ(StarterPackPopup::Instance(), nullptr);
}
